// Every window whole on the screens schools have: where the frame is smaller than a
// window's layout, the layout is drawn smaller, every control inside the part of the
// window that shows and every button taking a click at its middle; where it has room,
// nothing changes; too small even for that, the window scrolls.
#include "app/MDIForm1.h"
#include "framedriver.h"
#include "testsupport.h"
#include "ui/ChildWindow.h"
#include "ui/Fonts.h"
#include "ui/ImageBox.h"
#include "ui/LayoutFit.h"
#include "ui/LinkLabel.h"
#include "ui/WindowManager.h"
#include "ui/WindowNames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace {

// The frame maximized on a screen: its pixels less a taskbar's, in Qt's pixels at the
// desktop's scaling, less the title bar a window manager puts over the frame.
constexpr int kTitleBar = 30;
QSize frameArea(QSize screen, double scaling, int taskbar) {
    return {int(screen.width() / scaling), int((screen.height() - taskbar) / scaling) - kTitleBar};
}
// Room for every window's layout as it is.
constexpr QSize kRoomy(1280, 960);

struct Window {
    const char *name;
    const char *menuItem;  // empty: open from the start
    const char *firstStep; // a button that fills the window (a card, a page, a question)
};
const Window kWindows[] = {
    {"frmWelcome", "", ""},
    {"Form2", "mnuField1", "Command2"},
    {"Form1", "mnufield2", "Command2"},
    {"Form3", "xself", "Command2"},
    {"frmHelp1", "mnuHelp1", ""},
    {"frmAbout", "mnuAbout", ""},
};

// The controls of `window` that show, not what a box the window has up holds.
QList<QWidget *> shownControls(QWidget *window) {
    QList<QWidget *> shown;
    for (QWidget *control : window->findChildren<QWidget *>())
        if (control->isVisible() && control->window() == window->window())
            shown.append(control);
    return shown;
}

// The part of `control` that shows on its top-level window: its rectangle cut by each
// container's up to that window's own, in that window's coordinates.
QRect shownPart(QWidget *control) {
    QWidget *top = control->window();
    QRect part(control->mapTo(top, QPoint()), control->size());
    for (QWidget *up = control->parentWidget(); up; up = up->parentWidget())
        part &= QRect(up->mapTo(top, QPoint()), up->size());
    return part;
}

// Each shown control that is not whole on the screen, and each button or link that a
// click at its middle would miss, with where it is.
QStringList outOfReach(QWidget *window) {
    QStringList problems;
    QWidget *top = window->window();
    for (QWidget *control : shownControls(window)) {
        const QRect whole(control->mapTo(top, QPoint()), control->size());
        if (shownPart(control) != whole)
            problems.append(QStringLiteral("%1 cut off: %2,%3 %4x%5 in %6x%7")
                                .arg(control->objectName())
                                .arg(whole.x())
                                .arg(whole.y())
                                .arg(whole.width())
                                .arg(whole.height())
                                .arg(top->width())
                                .arg(top->height()));
        if (!qobject_cast<QAbstractButton *>(control) && !qobject_cast<ui::LinkLabel *>(control))
            continue;
        QWidget *hit = top->childAt(whole.center());
        if (hit != control)
            problems.append(QStringLiteral("a click on %1 hits %2")
                                .arg(control->objectName(),
                                     hit ? hit->objectName() : QStringLiteral("nothing")));
    }
    return problems;
}

// The frame over the real data set, on a screen whose frame area is `area`.
struct Frame {
    explicit Frame(QSize area)
        : frame(std::make_unique<Module1>(QStringLiteral(VEXORA_SOURCE_DATA_DIR))) {
        frame.setGeometry(QRect(QPoint(0, 0), area));
        frame.show();
    }

    ui::ChildWindow *open(const Window &window) {
        if (*window.menuItem)
            driver.open(QString::fromLatin1(window.menuItem));
        if (*window.firstStep)
            driver.click(QString::fromLatin1(window.name), QString::fromLatin1(window.firstStep));
        return driver.window(QString::fromLatin1(window.name));
    }

    MDIForm1 frame;
    testsupport::FrameDriver driver{frame};
};

// Where every control of a window is, and its font, one line each.
QStringList geometryAndFonts(QWidget *window) {
    QStringList lines;
    for (QWidget *control : window->findChildren<QWidget *>())
        lines.append(QStringLiteral("%1 %2,%3 %4x%5 %6")
                         .arg(control->objectName())
                         .arg(control->x())
                         .arg(control->y())
                         .arg(control->width())
                         .arg(control->height())
                         .arg(control->font().toString()));
    return lines;
}

// Counts what moves, resizes or changes font among a window's controls.
class ChangeCounter : public QObject {
public:
    explicit ChangeCounter(QWidget *window) {
        for (QWidget *control : window->findChildren<QWidget *>())
            control->installEventFilter(this);
    }
    int changes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::FontChange)
            ++changes;
        return false;
    }
};

} // namespace

class tst_fit : public QObject {
    Q_OBJECT
private slots:
    void wholeOnEveryScreen_data();
    void wholeOnEveryScreen();
    void roomChangesNothing_data();
    void roomChangesNothing();
    void rotationKeepsTheQuestion();
    void tooSmallScrolls_data();
    void tooSmallScrolls();
    void cleanup();
};

void tst_fit::cleanup() {
    // No test leaves a window behind for the next one.
    QTRY_VERIFY(testsupport::noWindowShown());
}

void tst_fit::wholeOnEveryScreen_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<bool>("room"); // for every window's layout as it is
    struct Screen {
        const char *name;
        QSize area;
        bool room;
    };
    const Screen screens[] = {
        {"1366x768", frameArea({1366, 768}, 1, 0), true},
        {"1366x768 at 125%", frameArea({1366, 768}, 1.25, 0), false},
        {"1920x1080 at 150%, taskbar", frameArea({1920, 1080}, 1.5, 48), false},
        {"1024x600", frameArea({1024, 600}, 1, 0), false},
    };
    for (int w = 0; w < int(std::size(kWindows)); ++w)
        for (const Screen &screen : screens)
            QTest::addRow("%s on %s", kWindows[w].name, screen.name)
                << w << screen.area << screen.room;
}

// Every control that shows lies whole inside the window on the screen, and a click at
// a button's middle lands on that button; the layout is smaller by one factor, its
// texts in smaller fonts (not a picture of them), and its flags smaller alike.
void tst_fit::wholeOnEveryScreen() {
    QFETCH(int, window);
    QFETCH(QSize, area);
    QFETCH(bool, room);
    Frame t(area);
    ui::ChildWindow *w = t.open(kWindows[window]);
    QVERIFY(w);
    QTRY_COMPARE(outOfReach(w), QStringList());
    if (room)
        QCOMPARE(w->layoutFit().factor(), 1.0);
    // Captions stay inside their controls, where the face has the layout's measures.
    if (QFontInfo(ui::sansFont(12)).family().startsWith(QStringLiteral("Liberation")))
        QCOMPARE(testsupport::clippedCaptions(w), QStringList());

    const double factor = w->layoutFit().factor();
    QVERIFY(factor > 0 && factor <= 1);
    QVERIFY(!w->layoutFit().scrolls());
    if (auto *next = w->findChild<QPushButton *>(QStringLiteral("Command2"))) {
        // The laid-out 12 points, at the window's factor.
        QCOMPARE(next->font().pointSizeF(), 12 * factor);
    }
    for (auto *box : w->findChildren<ui::ImageBox *>()) {
        if (!box->hasPicture() || !box->isVisible())
            continue;
        const QSize picture = box->pixmap().deviceIndependentSize().toSize();
        QVERIFY2(std::abs(box->width() - picture.width() * factor) <= 1 &&
                     std::abs(box->height() - picture.height() * factor) <= 1,
                 qPrintable(box->objectName()));
    }
}

void tst_fit::roomChangesNothing_data() {
    QTest::addColumn<int>("window");
    for (int w = 0; w < int(std::size(kWindows)); ++w)
        QTest::newRow(kWindows[w].name) << w;
}

// With room for the layout a resize touches no control; drawn smaller and back, the
// window is the same, pixel for pixel.
void tst_fit::roomChangesNothing() {
    QFETCH(int, window);
    Frame t(kRoomy);
    ui::ChildWindow *w = t.open(kWindows[window]);
    QVERIFY(w);
    QCOMPARE(w->layoutFit().factor(), 1.0);
    const QStringList laidOut = geometryAndFonts(w);
    const QImage before = w->grab().toImage();

    {
        ChangeCounter counter(w);
        t.frame.resize(kRoomy + QSize(200, 100));
        QTRY_COMPARE(w->layoutFit().factor(), 1.0);
        QCOMPARE(counter.changes, 0);
    }

    if (w->layout().fixedBorder)
        return; // About keeps its size, and never has to fit into less
    t.frame.resize(kRoomy / 3);
    QTRY_VERIFY(w->layoutFit().factor() < 1);
    t.frame.resize(kRoomy);
    QTRY_COMPARE(w->layoutFit().factor(), 1.0);
    QCOMPARE(geometryAndFonts(w), laidOut);
    QCOMPARE(w->grab().toImage(), before);
}

// Turned from lying to standing and back, the Self Test on a 1024 x 768 screen keeps its
// question, the chosen answer and the focus; and it is whole each way.
void tst_fit::rotationKeepsTheQuestion() {
    const QSize lying = frameArea({1024, 768}, 1, 0);
    Frame t(lying);
    ui::ChildWindow *w = t.open(kWindows[3]);
    QVERIFY(w);
    auto *answer = t.driver.control<QRadioButton>(ui::window::Form3, QStringLiteral("Option5(2)"));
    t.driver.click(answer);
    QVERIFY(answer->isChecked());
    // The box the answer brought leaves the offscreen frame inactive; a desktop gives
    // the activation back, and the focus with it.
    t.frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.frame));
    answer->setFocus();
    QCOMPARE(QApplication::focusWidget(), answer);
    const QStringList state = testsupport::windowState(w);
    const double lyingFactor = w->layoutFit().factor();

    t.frame.resize(lying.transposed());
    QTRY_VERIFY(w->layoutFit().factor() < lyingFactor);
    QTRY_COMPARE(outOfReach(w), QStringList());
    QCOMPARE(testsupport::windowState(w), state);
    QCOMPARE(QApplication::focusWidget(), answer);

    t.frame.resize(lying);
    QTRY_COMPARE(w->layoutFit().factor(), lyingFactor);
    QTRY_COMPARE(outOfReach(w), QStringList());
    QCOMPARE(testsupport::windowState(w), state);
    QCOMPARE(QApplication::focusWidget(), answer);
}

void tst_fit::tooSmallScrolls_data() {
    QTest::addColumn<int>("window");
    for (int w = 1; w <= 4; ++w)
        QTest::newRow(kWindows[w].name) << w;
}

// A frame far too small (a quarter of a netbook): the layout is drawn no smaller than
// keeps its text readable, the window scrolls, and every control that takes the focus
// comes whole into view when it does.
void tst_fit::tooSmallScrolls() {
    QFETCH(int, window);
    Frame t(QSize(320, 240));
    ui::ChildWindow *w = t.open(kWindows[window]);
    QVERIFY(w);
    QTRY_VERIFY(w->layoutFit().scrolls());
    const double factor = w->layoutFit().factor();
    const double least = ui::readableFactor(16, w->devicePixelRatioF()); // 12 points
    QVERIFY2(factor >= least - 1e-9, qPrintable(QString::number(factor)));

    // The wheel over the window scrolls its layout up.
    QWidget *heading = w->findChildren<QLabel *>(Qt::FindDirectChildrenOnly).first();
    const int headingTop = heading->y();
    const QPointF middle = QRectF(w->rect()).center();
    QWheelEvent wheel(middle, w->mapToGlobal(middle), {}, {0, -120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
    QVERIFY(heading->y() < headingTop);

    // Options lower than their circle get a circle that fits them.
    for (auto *option : w->findChildren<QRadioButton *>()) {
        QStyleOptionButton look;
        look.initFrom(option);
        const QRect circle =
            option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option);
        QVERIFY2(option->rect().contains(circle), qPrintable(option->objectName()));
    }

    // Tab goes round every control that takes the focus; each comes whole into view.
    t.frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.frame));
    QWidget *first = nullptr;
    for (int step = 0; step < 100; ++step) { // one round at most
        QWidget *from = QApplication::focusWidget();
        QTest::keyClick(from && w->isAncestorOf(from) ? from : w, Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now && w->isAncestorOf(now));
        if (now == first)
            break;
        if (!first)
            first = now;
        const QRect whole(now->mapTo(w->window(), QPoint()), now->size());
        QTRY_COMPARE(shownPart(now), whole);
    }
    QVERIFY(first);

    // Given room again, it is the layout as laid out, with no scroll bar.
    t.frame.resize(kRoomy);
    QTRY_COMPARE(w->layoutFit().factor(), 1.0);
    QVERIFY(!w->layoutFit().scrolls());
    QCOMPARE(outOfReach(w), QStringList());
}

QTEST_MAIN(tst_fit)
#include "tst_fit.moc"
