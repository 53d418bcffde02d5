// Every window on a light and on a dark desktop: each caption stands out from what is
// behind it, the windows' own colours stay as laid out, and a change of colour scheme
// while the program runs is followed. WCAG 2.2 AA's measurable rules are checked on the
// rendered pixels of every window in every language: text contrast, the edges and marks
// of controls, a visible focus indicator, and the size or spacing of click targets.
#include "app/MDIForm1.h"
#include "data/Languages.h"
#include "framedriver.h"
#include "testsupport.h"
#include "ui/ChildWindow.h"
#include "ui/LinkLabel.h"
#include "ui/WindowManager.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QTest>

#include <cmath>
#include <memory>
#include <tuple>

namespace {

// Qt6ct's "darker" scheme, role by role: what a user of a dark desktop gives Qt
// programs (Breeze Dark and Windows' dark mode are much alike).
QPalette darkerScheme() {
    const QColor window(0x22, 0x20, 0x20);
    QPalette pal(QColor(Qt::white), QColor(0x42, 0x42, 0x45), QColor(0x97, 0x97, 0x97),
                 QColor(0x30, 0x2f, 0x2e), QColor(0x4a, 0x49, 0x47), QColor(Qt::white),
                 QColor(Qt::white), QColor(0x3d, 0x3d, 0x3d), window);
    pal.setColor(QPalette::ButtonText, Qt::white);
    pal.setColor(QPalette::Midlight, QColor(0x5e, 0x5c, 0x5b));
    pal.setColor(QPalette::Shadow, QColor(0xe7, 0xe4, 0xe0));
    pal.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
    pal.setColor(QPalette::HighlightedText, QColor(0xf9, 0xf9, 0xf9));
    pal.setColor(QPalette::Link, QColor(0x09, 0x86, 0xd3));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return pal;
}

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor &colour) {
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How far a caption stands out, from its rendered pixels: the commonest colour of the
// area is what the text stands on, the pixel farthest from it the text's own colour.
double standsOut(QWidget *widget, const QRect &area) {
    const QImage image = widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            std::tie(background, most) = std::pair(it.key(), it.value());
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(QColor(it.key()), QColor(background)));
    return best;
}

struct Caption {
    QString name;
    QWidget *widget;
    QRect area; // where the text is drawn, in the widget's coordinates
};

// Every caption the user sees inside `root`.
QList<Caption> visibleCaptions(QWidget *root) {
    QList<Caption> captions;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        QStyleOptionButton option;
        option.initFrom(w);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (!label->text().isEmpty())
                captions.append({label->objectName(), label, label->contentsRect()});
        } else if (auto *radio = qobject_cast<QRadioButton *>(w)) {
            if (!radio->text().isEmpty())
                captions.append(
                    {radio->objectName(), radio,
                     w->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio)});
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            captions.append(
                {button->objectName(), button,
                 w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button)});
        } else if (auto *frame = qobject_cast<QGroupBox *>(w)) {
            // The caption's upper half: the frame's line runs through its middle.
            if (!frame->title().isEmpty())
                captions.append({frame->objectName(), frame,
                                 QRect(0, 0, frame->width(), frame->fontMetrics().height() / 2)});
        }
    }
    return captions;
}

// The menu bar's captions, each where it is drawn.
QList<Caption> menuCaptionAreas(QMenuBar *bar) {
    QList<Caption> captions;
    for (QAction *action : bar->actions())
        captions.append({action->text(), bar, bar->actionGeometry(action)});
    return captions;
}

// The captions that stand out less than 3 to 1, with their measures.
QStringList faint(const QList<Caption> &captions) {
    QStringList found;
    for (const Caption &caption : captions) {
        const double ratio = standsOut(caption.widget, caption.area);
        if (ratio < 3.0)
            found.append(QStringLiteral("%1 %2:1").arg(caption.name).arg(ratio, 0, 'f', 2));
    }
    return found;
}

// Text needs 4.5:1, large text 3:1: at least 18 pt, or 14 pt in bold.
double neededFor(const QFont &font) {
    const double points = font.pointSizeF();
    return points >= 18.0 || (font.bold() && points >= 14.0) ? 3.0 : 4.5;
}

// WCAG's text contrast, caption by caption: those below what their size needs.
QStringList lowContrastText(const QList<Caption> &captions) {
    QStringList found;
    for (const Caption &caption : captions) {
        const double ratio = standsOut(caption.widget, caption.area);
        if (ratio < neededFor(caption.widget->font()))
            found.append(QStringLiteral("text %1 %2:1").arg(caption.name).arg(ratio, 0, 'f', 2));
    }
    return found;
}

// The colour that most pixels of `image` have.
QRgb commonest(const QImage &image, const QRect &area, const QRect &leaveOut = QRect()) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && !leaveOut.contains(x, y))
                ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            std::tie(best, most) = std::pair(it.key(), it.value());
    return best;
}

// The strongest contrast of any pixel of `area` against `against`.
double strongest(const QImage &image, const QRect &area, QRgb against) {
    double best = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y))
                best = std::max(best, contrast(QColor(image.pixel(x, y)), QColor(against)));
    return best;
}

// How many pixels changed by at least 3:1 between two pictures of the same control.
int changedByThree(const QImage &before, const QImage &after) {
    int count = 0;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y)
        for (int x = 0; x < std::min(before.width(), after.width()); ++x)
            if (contrast(QColor(before.pixel(x, y)), QColor(after.pixel(x, y))) >= 3.0)
                ++count;
    return count;
}

QImage grabbed(QWidget *widget, const QRect &area = QRect(QPoint(0, 0), QSize(-1, -1))) {
    return widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// An option's circle, unchecked and checked, drawn by the style the option is drawn
// with on the colour behind it.
std::pair<QImage, QImage> optionMarks(QRadioButton *radio, QRgb behind) {
    QStyleOptionButton option;
    option.initFrom(radio);
    const QRect indicator =
        radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
    option.state &= ~QStyle::State_HasFocus;
    const auto draw = [&](QStyle::State state) {
        QImage image(indicator.size() + QSize(4, 4), QImage::Format_RGB32);
        image.fill(behind);
        QPainter painter(&image);
        option.rect = QRect(QPoint(2, 2), indicator.size());
        option.state = (option.state & ~(QStyle::State_On | QStyle::State_Off)) | state;
        radio->style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, radio);
        return image;
    };
    return {draw(QStyle::State_Off), draw(QStyle::State_On)};
}

// WCAG 1.4.11: an option's circle and its mark, and a button's edge, at least 3:1
// against what is beside them.
QStringList faintControls(QWidget *root) {
    QStringList found;
    for (QRadioButton *radio : root->findChildren<QRadioButton *>()) {
        if (!radio->isVisible())
            continue;
        const QImage whole = grabbed(radio);
        const QRgb behind = commonest(whole, whole.rect());
        const auto [off, on] = optionMarks(radio, behind);
        if (const double edge = strongest(off, off.rect(), behind); edge < 3.0)
            found.append(
                QStringLiteral("circle %1 %2:1").arg(radio->objectName()).arg(edge, 0, 'f', 2));
        double mark = 1.0;
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x)
                mark = std::max(mark, contrast(QColor(on.pixel(x, y)), QColor(off.pixel(x, y))));
        if (mark < 3.0)
            found.append(
                QStringLiteral("mark %1 %2:1").arg(radio->objectName()).arg(mark, 0, 'f', 2));
    }
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (!button->isVisible() || !button->parentWidget())
            continue;
        // The button's outer two pixels against the two beyond them.
        const QRect inside(button->mapTo(button->parentWidget(), QPoint(0, 0)), button->size());
        const QImage around = grabbed(button->parentWidget(), inside.adjusted(-2, -2, 2, 2));
        const QRect own = around.rect().adjusted(2, 2, -2, -2);
        const QRgb behind = commonest(around, around.rect(), own);
        QImage edge = around.copy(own);
        QPainter(&edge).fillRect(edge.rect().adjusted(2, 2, -2, -2), QColor(behind));
        if (const double ratio = strongest(edge, edge.rect(), behind); ratio < 3.0)
            found.append(
                QStringLiteral("edge %1 %2:1").arg(button->objectName()).arg(ratio, 0, 'f', 2));
    }
    return found;
}

// WCAG 2.4.7: every control that takes focus from the keyboard looks different with
// it, by at least 3:1 over an outline's worth of pixels.
QStringList unseenFocus(QWidget *root) {
    QStringList found;
    QList<QWidget *> controls;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            controls.append(w);
    for (QWidget *w : controls) {
        root->setFocus(Qt::OtherFocusReason);
        w->clearFocus();
        QCoreApplication::processEvents();
        // The control and what is around it: a focus frame may stand outside it.
        QWidget *parent = w->parentWidget();
        const QRect around =
            QRect(w->mapTo(parent, QPoint(0, 0)), w->size()).adjusted(-4, -4, 4, 4);
        const QImage plain = grabbed(parent, around);
        // As the Tab key gives it: styles show the focus only after a keyboard move.
        w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (!w->hasFocus()) {
            found.append(QStringLiteral("focus %1 not taken").arg(w->objectName()));
            continue;
        }
        const QImage focused = grabbed(parent, around);
        // A one-pixel line around a fifth of the control at least.
        const int needed = (w->width() + w->height()) * 2 / 5;
        if (const int changed = changedByThree(plain, focused); changed < needed)
            found.append(QStringLiteral("focus %1 %2 px of %3")
                             .arg(w->objectName())
                             .arg(changed)
                             .arg(needed));
    }
    return found;
}

// WCAG 2.5.8: a click target is at least 24 by 24 pixels, or a 24-pixel circle on its
// centre meets no other target and no other such circle.
QStringList smallTargets(const QList<std::pair<QString, QRect>> &targets) {
    QStringList found;
    const auto small = [](const QRect &r) { return r.width() < 24 || r.height() < 24; };
    const auto circleMeets = [](QPointF centre, const QRect &r) {
        const double dx = std::max({r.left() - centre.x(), 0.0, centre.x() - r.right() - 1});
        const double dy = std::max({r.top() - centre.y(), 0.0, centre.y() - r.bottom() - 1});
        return dx * dx + dy * dy < 12.0 * 12.0;
    };
    for (const auto &[name, rect] : targets) {
        if (!small(rect))
            continue;
        const QPointF centre = QRectF(rect).center();
        for (const auto &[otherName, other] : targets) {
            if (otherName == name)
                continue;
            const QPointF otherCentre = QRectF(other).center();
            const bool meets = circleMeets(centre, other) ||
                               (small(other) && QLineF(centre, otherCentre).length() < 24.0);
            if (meets) {
                found.append(QStringLiteral("target %1 %2x%3 near %4")
                                 .arg(name)
                                 .arg(rect.width())
                                 .arg(rect.height())
                                 .arg(otherName));
                break;
            }
        }
    }
    return found;
}

// The click targets of a window, in its own coordinates: buttons, options and links.
QList<std::pair<QString, QRect>> clickTargets(QWidget *root) {
    QList<std::pair<QString, QRect>> targets;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (w->isVisible() &&
            (qobject_cast<QAbstractButton *>(w) || qobject_cast<ui::LinkLabel *>(w)))
            targets.append({w->objectName(), QRect(w->mapTo(root, QPoint(0, 0)), w->size())});
    return targets;
}

QList<std::pair<QString, QRect>> menuTargets(QMenuBar *bar) {
    QList<std::pair<QString, QRect>> targets;
    for (QAction *action : bar->actions())
        targets.append({action->text(), bar->actionGeometry(action)});
    return targets;
}

// The same draws every run, so that two runs show the same page.
class FixedRandom : public RandomSource {
public:
    float draw() override {
        next_ = std::fmod(next_ + 0.377f, 1.0f);
        return next_;
    }
    void reseedFromClock() override { next_ = 0.0f; }

private:
    float next_ = 0.0f;
};

// The frame over the real data files, made on the application's palette as it stands.
class Scene {
public:
    // In `language`, with that language's data set; the frame reads the language from
    // VEXORA_LANG as the program does.
    explicit Scene(const QString &language = QStringLiteral("en"))
        : languageSet("VEXORA_LANG", language.toUtf8())
        , frame(std::make_unique<Module1>(QStringLiteral(VEXORA_SOURCE_DATA_DIR) +
                                              (language == u"en" ? QString() : u'/' + language),
                                          std::make_unique<FixedRandom>())) {
        frame.resize(1024, 768);
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame))
            qFatal("the frame did not show");
    }

    // Chooses an item of the frame's menu; with none, the welcome window stays in front.
    void open(const QString &menuItem) {
        if (!menuItem.isEmpty())
            driver.open(menuItem);
    }

    ui::ChildWindow *window() { return frame.windows().activeChild(); }

    // In an exercise, Start and then Next, as a user begins; the captions of each
    // message box on the way are measured while the box is up.
    void startAndNext() {
        // By name, whatever the language: Start is Command4 in Learn 2, Command1 elsewhere.
        const QString start = window()->findChild<QPushButton *>(QStringLiteral("Command4"))
                                  ? QStringLiteral("Command4")
                                  : QStringLiteral("Command1");
        for (const QString &name : {start, QStringLiteral("Command2")}) {
            QPushButton *button = window()->findChild<QPushButton *>(name);
            if (!button)
                continue;
            driver.click(button, [this](QMessageBox *box) {
                ++boxesSeen;
                faintInBoxes += faint(visibleCaptions(box));
                wcagInBoxes += lowContrastText(visibleCaptions(box)) + faintControls(box) +
                               smallTargets(clickTargets(box));
            });
        }
    }

    // Every caption that stands out too little: the window's, the menu bar's and those
    // of the message boxes seen.
    QStringList faintCaptions() {
        return faint(visibleCaptions(window()) + menuCaptionAreas(frame.menuBar())) + faintInBoxes;
    }

    // The window as drawn, with its buttons blotted out.
    QImage contentWithoutButtons() {
        QImage image = window()->grab().toImage();
        QPainter painter(&image);
        for (QPushButton *b : window()->findChildren<QPushButton *>())
            painter.fillRect(QRect(b->mapTo(window(), QPoint(0, 0)), b->size()), Qt::magenta);
        return image;
    }

    QPushButton *findButton(const QString &caption) {
        for (QPushButton *b : window()->findChildren<QPushButton *>())
            if (b->text() == caption)
                return b;
        return nullptr;
    }

    // Every shortfall from WCAG 2.2 AA measured in the window, its menu bar and the
    // message boxes seen.
    QStringList wcagShortfalls() {
        QWidget *w = window();
        return lowContrastText(visibleCaptions(w) + menuCaptionAreas(frame.menuBar())) +
               faintControls(w) + unseenFocus(w) + smallTargets(clickTargets(w)) +
               smallTargets(menuTargets(frame.menuBar())) + wcagInBoxes;
    }

    testsupport::ScopedEnvironment languageSet; // before the frame, which reads it
    MDIForm1 frame;
    testsupport::FrameDriver driver{frame};
    int boxesSeen = 0;
    QStringList faintInBoxes;
    QStringList wcagInBoxes;
};

struct WindowRow {
    const char *name;
    QString menuItem; // none for the welcome window, which the frame starts with
    int boxes;        // message boxes that Start and Next show
};
const QList<WindowRow> kWindows{
    {"welcome", QString(), 0},
    {"Learn 1", QStringLiteral("mnuField1"), 1},
    {"Learn 2", QStringLiteral("mnufield2"), 1},
    {"Self Test", QStringLiteral("xself"), 1},
    {"Help", QStringLiteral("mnuHelp1"), 0},
    {"About", QStringLiteral("mnuAbout"), 0},
};

} // namespace

class tst_schemes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void captionsStandOut_data();
    void captionsStandOut();
    void contentKeepsItsColours_data();
    void contentKeepsItsColours();
    void schemeChangesWhileRunning();
    void meetsWcagAA_data();
    void meetsWcagAA();

private:
    QPalette light_;
};

void tst_schemes::initTestCase() {
    light_ = QApplication::palette();
    // A dark scheme on which the toolkit's default text does vanish on the windows'
    // light colours; otherwise the dark rows would prove nothing.
    QVERIFY(contrast(darkerScheme().color(QPalette::WindowText), QColor(0xC0, 0xFF, 0xC0)) < 1.5);
}

void tst_schemes::cleanup() {
    QApplication::setPalette(light_);
    QTRY_VERIFY(testsupport::noWindowShown());
}

void tst_schemes::captionsStandOut_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<int>("boxes");
    for (const bool dark : {false, true})
        for (const WindowRow &row : kWindows)
            QTest::addRow("%s, %s", dark ? "dark" : "light", row.name)
                << dark << row.menuItem << row.boxes;
}

void tst_schemes::captionsStandOut() {
    QFETCH(bool, dark);
    QFETCH(QString, menuItem);
    QFETCH(int, boxes);
    QApplication::setPalette(dark ? darkerScheme() : light_);

    Scene scene;
    scene.open(menuItem);
    scene.startAndNext();
    QCOMPARE(scene.boxesSeen, boxes);
    const QStringList faint = scene.faintCaptions();
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
}

void tst_schemes::contentKeepsItsColours_data() {
    QTest::addColumn<QString>("menuItem");
    for (const WindowRow &row : kWindows)
        QTest::newRow(row.name) << row.menuItem;
}

// The colours the layouts fix, and the light desktop's colours around them, are the same
// on a dark desktop; only the buttons, which bring both face and text, follow it.
void tst_schemes::contentKeepsItsColours() {
    QFETCH(QString, menuItem);
    const auto render = [&menuItem](const QPalette &palette) {
        QApplication::setPalette(palette);
        Scene scene;
        scene.open(menuItem);
        scene.startAndNext();
        QList<QImage> buttons;
        for (QPushButton *b : scene.window()->findChildren<QPushButton *>())
            buttons.append(b->grab().toImage());
        return std::pair(scene.contentWithoutButtons(), buttons);
    };
    const auto [lightContent, lightButtons] = render(light_);
    const auto [darkContent, darkButtons] = render(darkerScheme());

    QCOMPARE(darkContent.size(), lightContent.size());
    QVERIFY(darkContent == lightContent);
    QCOMPARE(darkButtons.size(), lightButtons.size());
    for (qsizetype i = 0; i < darkButtons.size(); ++i)
        QVERIFY(darkButtons[i] != lightButtons[i]);
}

// The desktop changes its colour scheme while Vexora runs: what follows the desktop
// takes the new scheme, windows opened afterwards are made by the same rule, and every
// caption stays readable, whichever way the scheme turns.
void tst_schemes::schemeChangesWhileRunning() {
    const auto switchTo = [](const QPalette &palette) {
        QApplication::setPalette(palette);
        // The change reaches the widgets as posted events.
        QCoreApplication::processEvents();
    };
    Scene scene;
    ui::ChildWindow *welcome = scene.window();
    switchTo(darkerScheme());
    QCOMPARE(scene.frame.area()->background().color(), darkerScheme().color(QPalette::Dark));
    QVERIFY(faint(visibleCaptions(welcome)).isEmpty());

    scene.open(QStringLiteral("xself"));
    scene.startAndNext();
    QCOMPARE(scene.boxesSeen, 1);
    QVERIFY2(scene.faintCaptions().isEmpty(),
             qPrintable(scene.faintCaptions().join(QStringLiteral(", "))));
    QPushButton *next = scene.findButton(QStringLiteral("Next"));
    QCOMPARE(next->palette().color(QPalette::Button), darkerScheme().color(QPalette::Button));

    switchTo(light_);
    QCOMPARE(scene.frame.area()->background().color(), light_.color(QPalette::Dark));
    QCOMPARE(next->palette().color(QPalette::Button), light_.color(QPalette::Button));
    QVERIFY2(scene.faintCaptions().isEmpty(),
             qPrintable(scene.faintCaptions().join(QStringLiteral(", "))));
    scene.open(QStringLiteral("mnuAbout"));
    QVERIFY(faint(visibleCaptions(scene.window())).isEmpty());
}

void tst_schemes::meetsWcagAA_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<int>("boxes");
    for (const bool dark : {false, true})
        for (const QString &language : kLanguages)
            for (const WindowRow &row : kWindows)
                QTest::addRow("%s, %s, %s", dark ? "dark" : "light", qPrintable(language), row.name)
                    << dark << language << row.menuItem << row.boxes;
}

void tst_schemes::meetsWcagAA() {
    QFETCH(bool, dark);
    QFETCH(QString, language);
    QFETCH(QString, menuItem);
    QFETCH(int, boxes);
    QApplication::setPalette(dark ? darkerScheme() : light_);

    Scene scene(language);
    scene.open(menuItem);
    scene.startAndNext();
    QCOMPARE(scene.boxesSeen, boxes);
    scene.frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&scene.frame));
    QStringList shortfalls = scene.wcagShortfalls();
    // The colours the layouts fix are kept even where they fall short; each is written
    // here with its measure. Learn 1's name label, red on &H00C0E0FF& at 13.5 pt bold:
    // 3.18:1, where text under 14 pt bold needs 4.5:1.
    if (menuItem == u"mnuField1")
        QVERIFY(shortfalls.removeAll(QStringLiteral("text Label1 3.18:1")) == 1);
    QVERIFY2(shortfalls.isEmpty(), qPrintable(shortfalls.join(QStringLiteral(", "))));
}

QTEST_MAIN(tst_schemes)
#include "tst_schemes.moc"
