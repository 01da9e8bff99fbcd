// Where the calendar and the preview go beside a field, near each edge of the screen.

#include <QTest>

#include "qt/PopupPlacement.h"

using vantrell::qt_internal::DropDownPosition;

class PopupPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placement_data() {
        QTest::addColumn<QRect>("field");
        QTest::addColumn<QSize>("popup");
        QTest::addColumn<QPoint>("expected");
        const QSize popup(200, 150);
        // Screen: (0,0) to (1023,767); the field is 180 x 24.
        QTest::newRow("room below") << QRect(100, 100, 180, 24) << popup << QPoint(100, 124);
        QTest::newRow("exactly room below")
            << QRect(100, 594, 180, 24) << popup << QPoint(100, 618);
        QTest::newRow("no room below: above")
            << QRect(100, 700, 180, 24) << popup << QPoint(100, 550);
        QTest::newRow("no room right: shifted left")
            << QRect(900, 100, 120, 24) << popup << QPoint(824, 124);
        QTest::newRow("bottom right corner")
            << QRect(900, 740, 120, 24) << popup << QPoint(824, 590);
        QTest::newRow("left of the screen") << QRect(-50, 100, 180, 24) << popup << QPoint(0, 124);
        QTest::newRow("no room either side: bottom of the screen")
            << QRect(100, 100, 180, 24) << QSize(200, 700) << QPoint(100, 68);
        QTest::newRow("wider than the screen: left edge")
            << QRect(100, 100, 180, 24) << QSize(1200, 150) << QPoint(0, 124);
    }
    void placement() {
        QFETCH(QRect, field);
        QFETCH(QSize, popup);
        QFETCH(QPoint, expected);
        const QRect screen(0, 0, 1024, 768);
        const QPoint at = DropDownPosition(field, popup, screen);
        QCOMPARE(at, expected);
        QVERIFY(screen.contains(QRect(at, popup)) || popup.width() > 1024 || popup.height() > 768);
    }
    void workAreaOffset() {
        // A panel at the top: the work area starts at y = 30 and the popup never goes above it.
        const QRect area(0, 30, 1024, 738);
        QCOMPARE(DropDownPosition(QRect(10, 40, 100, 24), QSize(200, 720), area), QPoint(10, 48));
    }
};

QTEST_APPLESS_MAIN(PopupPlacementTest)
#include "PopupPlacementTest.moc"
