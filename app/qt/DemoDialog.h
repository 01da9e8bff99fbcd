#pragma once
// The demonstration dialog of vantrell-qt: a date field with the drop-down calendar, a time
// field, the usage texts, and an About box.

#include <QDialog>

#include "vantrell/qt/NaturalDateEdit.h"

namespace vantrell {

class DemoDialog : public QDialog {
    Q_OBJECT

public:
    explicit DemoDialog(QWidget* parent = nullptr);

    NaturalDateEdit* dateField() const { return m_date; }
    NaturalDateEdit* timeField() const { return m_time; }

public slots:
    void showAbout();

private:
    NaturalDateEdit* m_date;
    NaturalDateEdit* m_time;
};

// The ids the text trace gives the two fields, those of the native demonstration.
inline constexpr int kDateFieldId = 1000;
inline constexpr int kTimeFieldId = 1001;

}  // namespace vantrell
