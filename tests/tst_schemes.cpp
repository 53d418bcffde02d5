// Every window on a light and on a dark desktop: each caption stands out from what is
// behind it, the windows' own colours stay as laid out, and a change of colour scheme
// while the program runs is followed.
#include "app/MDIForm1.h"
#include "testsupport.h"
#include "ui/ChildWindow.h"
#include "ui/WindowManager.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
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

QList<Caption> menuCaptions(QMenuBar *bar) {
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
    Scene()
        : frame(std::make_unique<Module1>(QStringLiteral(VEXORA_SOURCE_DATA_DIR),
                                          std::make_unique<FixedRandom>())) {
        frame.resize(1024, 768);
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame))
            qFatal("the frame did not show");
    }

    // Chooses an item of the frame's menu; with none, the welcome window stays in front.
    void open(const QString &menuItem) {
        if (!menuItem.isEmpty())
            testsupport::answerMessageBoxes(
                [&] { frame.findChild<QAction *>(menuItem)->trigger(); });
    }

    ui::ChildWindow *window() { return frame.windows().activeChild(); }

    // In an exercise, Start and then Next, as a user begins; the captions of each
    // message box on the way are measured while the box is up.
    void startAndNext() {
        for (const QString &caption : {QStringLiteral("Start"), QStringLiteral("Next")}) {
            QPushButton *button = findButton(caption);
            if (!button)
                continue;
            testsupport::answerMessageBoxes(
                [button] { QTest::mouseClick(button, Qt::LeftButton); },
                [this] {
                    ++boxesSeen;
                    faintInBoxes += faint(visibleCaptions(QApplication::activeModalWidget()));
                });
        }
    }

    // Every caption that stands out too little: the window's, the menu bar's and those
    // of the message boxes seen.
    QStringList faintCaptions() {
        return faint(visibleCaptions(window()) + menuCaptions(frame.menuBar())) + faintInBoxes;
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

    MDIForm1 frame;
    int boxesSeen = 0;
    QStringList faintInBoxes;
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

QTEST_MAIN(tst_schemes)
#include "tst_schemes.moc"
