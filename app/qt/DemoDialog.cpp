/*
 * Builds a Qt dialog with a date and a time field, usage texts and a row of buttons. The
 * constructor creates the widgets, places them in layouts and connects the buttons to accept,
 * reject and showAbout. After that the fields react by themselves, and nothing here reads their
 * values back. The widgets belong to the dialog, so Qt deletes them along with it.
 */
#include "app/qt/DemoDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/UsageTexts.h"
#include "app/VersionInfo.h"

namespace vantrell {

namespace {

// Plain text keeps Qt from looking for markup in the text, and word wrap lets the long examples
// fold to the dialog's width.
QLabel* Paragraph(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

DemoDialog::DemoDialog(QWidget* parent)
    : QDialog(parent),
      m_date(new NaturalDateEdit(Mode::Date, this)),
      m_time(new NaturalDateEdit(Mode::Time, this)) {
    setWindowTitle(tr("Vantrell: Demonstration"));
    // The object names let other code find the fields with findChild.
    m_date->setObjectName(QStringLiteral("date"));
    m_time->setObjectName(QStringLiteral("time"));
    m_date->setMinimumWidth(180);
    m_time->setMinimumWidth(180);

    // Has no parent yet; the dialog takes it over when it joins the main layout below. addRow
    // makes each field the buddy of its label, so Alt+D and Alt+T jump to the fields.
    auto* fields = new QFormLayout;
    fields->addRow(tr("&Date:"), m_date);
    fields->addRow(tr("&Time:"), m_time);

    // Enter in a field rewrites it and goes no further: no button here is a default one (a
    // button box would make OK one), so that a person can see what a phrase becomes.
    auto* ok = new QPushButton(tr("OK"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* about = new QPushButton(tr("&About..."), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(about);
    // The stretch takes up the spare width, which keeps About at the left and the other two at the
    // right.
    buttons->addStretch();
    for (QPushButton* b : {ok, cancel}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one. About gets the same setting below.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    about->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(about, &QPushButton::clicked, this, &DemoDialog::showAbout);

    // Passing the dialog installs this as its layout.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        Paragraph(tr("Enter a date in the field below and tab out or click out."), this));
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addWidget(Paragraph(tr("DATE USAGE:"), this));
    layout->addWidget(Paragraph(QString::fromLatin1(kDateUsageExamples), this));
    layout->addWidget(Paragraph(tr("TIME USAGE:"), this));
    layout->addWidget(Paragraph(QString::fromLatin1(kTimeUsageExamples), this));
    layout->addLayout(buttons);
    setMinimumWidth(440);
}

// The box lives on the stack and exec() returns once it is closed, so there is nothing to delete.
void DemoDialog::showAbout() {
    QMessageBox box(this);
    box.setWindowTitle(tr("About Vantrell"));
    box.setIcon(QMessageBox::Information);
    // The length goes along with the characters, so the conversion does not depend on a
    // terminating zero.
    box.setText(tr("Vantrell Version %1")
                    .arg(QString::fromUtf8(vantrell::version().data(),
                                           static_cast<int>(vantrell::version().size()))));
    box.setInformativeText(
        tr("A date and time field that understands plain English, as a Qt "
           "widget.\n%1")
            .arg(QString::fromUtf8(kLegalNotice.data(), static_cast<int>(kLegalNotice.size()))));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

}  // namespace vantrell
