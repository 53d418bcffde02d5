// The thin window layer: units, colours, the message box, controls and pictures.
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/ImageBox.h"
#include "ui/LayoutFit.h"
#include "ui/MsgBox.h"
#include "ui/PictureFile.h"
#include "ui/Twips.h"
#include "uiprobes.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QDataStream>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// Checks the ui functions one at a time by feeding them literal values and comparing the results
// with figures worked out beforehand. Qt Test pairs each slot whose name ends in _data with the
// slot of the same name without it, and runs the latter once per row, so a QFETCH name and type
// must match a column added there. The remaining slots build small windows of their own, act on
// them with real mouse clicks or direct calls, and read back state, geometry or pixels. The
// picture rows get their bytes from the builders further down, and readPicture writes them to a
// temporary file. The application palette and title are shared by the whole program.
class tst_ui : public QObject {
    Q_OBJECT
private slots:
    void twips_data();
    void twips();
    void fitFactor_data();
    void fitFactor();
    void readableFactor_data();
    void readableFactor();
    void scaledRect_data();
    void scaledRect();
    void colours_data();
    void colours();
    void systemColours_data();
    void systemColours();
    void messageBox();
    void optionGroupsPerContainer();
    void deselectFromCodeRunsNoHandler();
    void frameShowsItsOwnColour();
    void autoSizeKeepsTopLeft();
    void readPicture_data();
    void readPicture();
    void imageBoxTakesPictureSize();
};

// The rows rest on 15 twips to a pixel: 1440 / 15 = 96. Since 15 is odd, no whole number of twips
// falls exactly on half a pixel, so rounding to the nearest never meets a tie: 7 / 15 = 0.47 gives
// 0.
void tst_ui::twips_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("px");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("one inch") << 1440 << 96;
    QTest::newRow("exact") << 4680 << 312;
    QTest::newRow("rounds down below half") << 7 << 0;
    QTest::newRow("rounds up above half") << 8 << 1;   // 0.53
    QTest::newRow("large, below half") << 4567 << 304; // 304.47
    QTest::newRow("negative mirrors") << -1320 << -88;
    QTest::newRow("negative rounding") << -840 << -56;
    QTest::newRow("odd placeholder") << 3015 << 201;
}

void tst_ui::twips() {
    QFETCH(int, twips);
    QFETCH(int, px);
    QCOMPARE(ui::twipsToPx(twips), px);
    // Rounding must be symmetric about zero, so every row is also run with its sign turned: 8
    // gives 1 and -8 must give -1, where rounding down would shift placeholders left of the
    // origin.
    QCOMPARE(ui::twipsToPx(-twips), -px);
}

// The expected factor is the smaller of room width / laid-out width and room height / laid-out
// height, held at 1 at most. For "too low", 1000 / 800 = 1.25 and 450 / 600 = 0.75, so 0.75 wins.
void tst_ui::fitFactor_data() {
    QTest::addColumn<QSize>("laidOut");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<double>("factor");
    QTest::newRow("room to spare") << QSize(817, 657) << QSize(1366, 713) << 1.0;
    QTest::newRow("exactly room") << QSize(817, 657) << QSize(817, 657) << 1.0;
    QTest::newRow("never up") << QSize(100, 100) << QSize(400, 400) << 1.0;
    QTest::newRow("too low") << QSize(800, 600) << QSize(1000, 450) << 0.75;
    QTest::newRow("too narrow") << QSize(800, 600) << QSize(400, 900) << 0.5;
    QTest::newRow("both, the tighter") << QSize(800, 600) << QSize(600, 300) << 0.5;
    QTest::newRow("no room") << QSize(800, 600) << QSize(0, 0) << 0.0;
    // A zero size would otherwise divide by zero; with nothing to shrink, the factor stays 1.
    QTest::newRow("nothing laid out") << QSize(0, 0) << QSize(10, 10) << 1.0;
}

void tst_ui::fitFactor() {
    QFETCH(QSize, laidOut);
    QFETCH(QSize, room);
    QFETCH(double, factor);
    // QCOMPARE on doubles allows a tiny relative difference, which shrinks to nothing when the
    // expected value is 0, so the "no room" row needs an exact zero.
    QCOMPARE(ui::fitFactor(laidOut, room), factor);
}

// The expected factor brings the smallest text down to 9 device pixels: 16 * 0.5625 = 9, and at a
// ratio of 1.5, 16 * 1.5 * 0.375 = 9. A higher pixel ratio therefore permits a smaller factor.
void tst_ui::readableFactor_data() {
    QTest::addColumn<double>("smallestPx");
    QTest::addColumn<double>("pixelRatio");
    QTest::addColumn<double>("factor");
    QTest::newRow("12 points") << 16.0 << 1.0 << 0.5625;
    QTest::newRow("12 points at 150%") << 16.0 << 1.5 << 0.375;
    QTest::newRow("48 points") << 64.0 << 1.0 << 0.140625;
    // 9 / 8 would be 1.125, so this row shows the cap at 1.
    QTest::newRow("already small: never up") << 8.0 << 1.0 << 1.0;
    // Without text nothing has to stay readable, so there is no lower limit, and no division by
    // the zero size.
    QTest::newRow("no text") << 0.0 << 1.0 << 0.0;
}

void tst_ui::readableFactor() {
    QFETCH(double, smallestPx);
    QFETCH(double, pixelRatio);
    QFETCH(double, factor);
    QCOMPARE(ui::readableFactor(smallestPx, pixelRatio), factor);
}

// Left, top, right and bottom edges are each scaled and rounded, and the size is what lies between
// them. For "half", 328 becomes 164 and the right edge 328 + 106 = 434 becomes 217, which leaves a
// width of 53.
void tst_ui::scaledRect_data() {
    QTest::addColumn<QRect>("laidOut");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("as laid out") << QRect(328, 616, 105, 41) << 1.0 << QRect(328, 616, 105, 41);
    QTest::newRow("half") << QRect(328, 616, 106, 42) << 0.5 << QRect(164, 308, 53, 21);
    // Edges 1.5 and 3 round to 2 and 3: one wide, where halving the width gives 2.
    QTest::newRow("edges, not sizes") << QRect(3, 0, 3, 4) << 0.5 << QRect(2, 0, 1, 2);
    // This rectangle starts at 6, where the one in the row before ends (3 + 3). Both edges round
    // to 3, so no gap or overlap opens between them.
    QTest::newRow("its neighbour still meets it") << QRect(6, 0, 4, 4) << 0.5 << QRect(3, 0, 2, 2);
    // The right edge is -88 + 177 = 89, which halves to 44.5 and rounds to 45; from -44 that is 89
    // wide.
    QTest::newRow("negative placeholder")
        << QRect(-88, 32, 177, 105) << 0.5 << QRect(-44, 16, 89, 53);
}

void tst_ui::scaledRect() {
    QFETCH(QRect, laidOut);
    QFETCH(double, factor);
    QFETCH(QRect, drawn);
    QCOMPARE(ui::scaledRect(laidOut, factor), drawn);
}

// The lowest byte is red, the next green and the third blue, the reverse of the usual RRGGBB
// reading. 0x00123456 has three different bytes, so a swap in any direction shows: red 0x56, green
// 0x34, blue 0x12.
void tst_ui::colours_data() {
    QTest::addColumn<uint>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("blue") << 0x00FF0000u << QColor(0, 0, 255);
    QTest::newRow("red") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("welcome cyan") << 0x00FFFFC0u << QColor(0xC0, 0xFF, 0xFF);
    QTest::newRow("learn1 peach") << 0x00C0E0FFu << QColor(0xFF, 0xE0, 0xC0);
    QTest::newRow("grey") << 0x00808080u << QColor(0x80, 0x80, 0x80);
    QTest::newRow("bytes not swapped twice") << 0x00123456u << QColor(0x56, 0x34, 0x12);
}

void tst_ui::colours() {
    QFETCH(uint, value);
    QFETCH(QColor, colour);
    QCOMPARE(ui::vbColor(value), colour);
}

// With the top bit set, a value selects a system colour and is no longer three colour bytes. Each
// row gives both answers vbColor can return for it: a fixed light one, and the palette role it
// follows on request.
void tst_ui::systemColours_data() {
    QTest::addColumn<uint>("value");
    QTest::addColumn<QColor>("light");    // its value on a light desktop
    QTest::addColumn<int>("desktopRole"); // the application palette's role that gives it
    QTest::newRow("window text") << 0x80000008u << QColor(Qt::black) << int(QPalette::Text);
    QTest::newRow("window background of a link")
        << 0x80000009u << QColor(Qt::white) << int(QPalette::Base);
    QTest::newRow("area behind the child windows")
        << 0x8000000Cu << QColor(0xAB, 0xAB, 0xAB) << int(QPalette::Dark);
    QTest::newRow("button face") << 0x8000000Fu << QColor(0xF0, 0xF0, 0xF0)
                                 << int(QPalette::Button);
}

// A system colour keeps its light-desktop value whatever the desktop's scheme; asked
// for as the desktop has it, it follows the application palette.
void tst_ui::systemColours() {
    QFETCH(uint, value);
    QFETCH(QColor, light);
    QFETCH(int, desktopRole);
    const QPalette original = QApplication::palette();
    // Only the button and window colours are given; QPalette derives the other roles, Text, Base
    // and Dark among them, from these two.
    const QPalette dark(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    for (const QPalette &desktop : {original, dark}) {
        QApplication::setPalette(desktop);
        QCOMPARE(ui::vbColor(value), light);
        QCOMPARE(ui::vbColor(value, ui::SystemColors::Desktop),
                 desktop.color(QPalette::ColorRole(desktopRole)));
    }
    // The palette belongs to the whole application, so the original goes back before the next row
    // or test starts.
    QApplication::setPalette(original);
}

void tst_ui::messageBox() {
    ui::setAppTitle(QStringLiteral("Vexora"));
    QWidget parent;
    // The call that opens the box runs inside the helper, which records what each box shows.
    const auto seen = testsupport::inspectMessageBoxes(
        [&] { ui::MsgBox(&parent, QStringLiteral("  <b>x</b>")); });
    QCOMPARE(seen.size(), 1);
    QVERIFY(seen[0].program); // named so that tests tell it from any other box
    QCOMPARE(seen[0].title, QStringLiteral("Vexora"));
    // The two leading blanks and the tags must come back as given, neither trimmed nor stripped.
    QCOMPARE(seen[0].text, QStringLiteral("  <b>x</b>"));
    QCOMPARE(seen[0].icon, int(QMessageBox::NoIcon));
    QCOMPARE(seen[0].buttons.size(), 1);
    // Some platforms mark a shortcut letter in the button's text, so the ampersand is dropped
    // before comparing.
    QCOMPARE(QString(seen[0].buttons[0]).remove(QLatin1Char('&')), QStringLiteral("OK"));
}

void tst_ui::optionGroupsPerContainer() {
    QWidget window;
    auto *a = ui::makeOption(&window, QStringLiteral("A"), QStringLiteral("a"), {0, 0, 900, 300});
    auto *b = ui::makeOption(&window, QStringLiteral("B"), QStringLiteral("b"), {0, 400, 900, 300});
    auto *frame =
        ui::makeFrame(&window, QStringLiteral("F"), QStringLiteral("f"), {0, 800, 2000, 2000});
    // The parent decides the group: this option sits on the frame, so choosing it must not clear a
    // or b, which sit on the window.
    auto *c = ui::makeOption(frame, QStringLiteral("C"), QStringLiteral("c"), {0, 300, 900, 300});
    window.show();
    QTest::mouseClick(a, Qt::LeftButton);
    QTest::mouseClick(c, Qt::LeftButton);
    QVERIFY(a->isChecked()); // the frame's option is another group
    QVERIFY(c->isChecked());
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(!a->isChecked());
    QVERIFY(b->isChecked());
    QVERIFY(c->isChecked());
    QTest::mouseClick(a, Qt::LeftButton); // the window's group, with the frame's option set
    QVERIFY(a->isChecked());
    QVERIFY(!b->isChecked());
    QVERIFY(c->isChecked());
    // Rectangles are handed over in twips and come out in pixels: 900 / 15 = 60 and 300 / 15 = 20.
    QCOMPARE(a->geometry(), QRect(0, 0, 60, 20));
}

// A frame and the options on it show the laid-out colour itself, inside the frame and
// behind an option's text alike: no tint from the style, no patches around the options.
void tst_ui::frameShowsItsOwnColour() {
    constexpr std::uint32_t kYellow = 0x00C0FFFFu;
    QWidget window;
    window.resize(300, 300);
    auto *frame =
        ui::makeFrame(&window, QStringLiteral("F"), QStringLiteral("Mode"), {0, 0, 3000, 3000});
    ui::setColors(frame, 0x00FF0000u, kYellow);
    auto *option =
        ui::makeOption(frame, QStringLiteral("O"), QStringLiteral("a"), {240, 900, 2400, 600});
    // No first colour is given for the option, only the same background as the frame's, so any
    // mismatch behind its text comes from painting.
    ui::setColors(option, std::nullopt, kYellow);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage image = frame->grab().toImage();
    const QColor expected = ui::vbColor(kYellow);
    // The option's geometry is relative to the frame, its parent, and so matches the coordinates
    // of the grabbed image.
    const QRect inOption = option->geometry();
    // The frame is 200 pixels square and the option covers 160 x 40 from (16, 60), so the points
    // are (100, 180), (171, 79) and (197, 2). Each must miss text and lines, so moving or resizing
    // either control means checking them again.
    const QList<QPoint> points{
        {frame->width() / 2, frame->height() - 20},    // the frame's inside, below the option
        {inOption.right() - 4, inOption.center().y()}, // behind the option, past its text
        {frame->width() - 3, 2},                       // above the line, beside the caption
    };
    // The grabbed image is in device pixels, so each point is multiplied by the pixel ratio before
    // it is read.
    for (const QPoint &at : points)
        QVERIFY2(image.pixelColor(at * image.devicePixelRatio()) == expected,
                 qPrintable(QStringLiteral("(%1, %2) is %3")
                                .arg(at.x())
                                .arg(at.y())
                                .arg(image.pixelColor(at * image.devicePixelRatio()).name())));
}

void tst_ui::deselectFromCodeRunsNoHandler() {
    QWidget window;
    auto *a = ui::makeOption(&window, QStringLiteral("A"), QStringLiteral("a"), {0, 0, 900, 300});
    int clicks = 0;
    connect(a, &QRadioButton::clicked, this, [&clicks] { ++clicks; });
    window.show();
    QTest::mouseClick(a, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    // An exclusive group does not let its checked button be unchecked by a plain
    // setChecked(false), so clearing the choice takes this function.
    ui::deselect(a);
    QVERIFY(!a->isChecked());
    // The group must be exclusive again afterwards, or later clicks could leave two options set.
    QVERIFY(a->group()->exclusive());
    // Qt emits clicked for a user's click but not for setChecked, so the count stays at 1.
    a->setChecked(true);
    QCOMPARE(clicks, 1);
}

void tst_ui::autoSizeKeepsTopLeft() {
    QWidget window;
    auto *label =
        ui::makeLabel(&window, QStringLiteral("L"), QStringLiteral("x"), {1560, 2400, 3135, 255});
    label->setText(QStringLiteral("https://www.tolvane.example/a/rather/long/address"));
    ui::autoSize(label);
    // 1560 / 15 = 104 and 2400 / 15 = 160: growing must leave this corner in place.
    QCOMPARE(label->pos(), QPoint(104, 160));
    QCOMPARE(label->size(), label->sizeHint());
    // The laid-out width was 3135 / 15 = 209, so this proves the label grew for the longer text.
    QVERIFY(label->width() > 209);
}

namespace {

QByteArray bmpBytes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Only the header changes; the pixels stay as they were, so the claim and the data disagree. A
// negative size is written in two's complement: -7 becomes F9 FF FF FF.
QByteArray withClaimedSize(QByteArray bmp, qint32 width, qint32 height) {
    // BITMAPINFOHEADER width and height sit at offsets 18 and 22, little-endian.
    for (int i = 0; i < 4; ++i) {
        bmp[18 + i] = char((width >> (8 * i)) & 0xFF);
        bmp[22 + i] = char((height >> (8 * i)) & 0xFF);
    }
    return bmp;
}

// An OS/2 BMP: a 12-byte core header whose sizes are 16 bits, unsigned; `claimedWidth`
// stands in the header, the pixels are `width` x `height` white ones of 24 bits.
QByteArray os2BmpBytes(quint16 width, quint16 height, quint16 claimedWidth) {
    // BMP rows are padded to a multiple of 4 bytes: 3 pixels take 9 bytes, stored as 12.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const QByteArray pixels(rowBytes * height, char(0xFF));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, while BMP fields are little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // The pixels start at 26, after the 14-byte file header and the 12-byte core header. For 3 x 2
    // the whole file is 26 + 24 = 50 bytes.
    out << quint32(26 + pixels.size()) << quint32(0) << quint32(26); // size, reserved, offset
    out << quint32(12) << claimedWidth << height << quint16(1) << quint16(24);
    out.writeRawData(pixels.constData(), int(pixels.size()));
    return bytes;
}

// A valid picture of another format, so that the file's contents, not its .bmp name, must decide.
QByteArray pngBytes() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

void tst_ui::readPicture_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isFolder");
    QTest::addColumn<QString>("problem"); // a word the problem must contain; empty: good
    QTest::addColumn<QSize>("size");
    QTest::newRow("good") << bmpBytes(12, 7) << false << QString() << QSize(12, 7);
    QTest::newRow("missing") << QByteArray() << false << QStringLiteral("missing") << QSize();
    QTest::newRow("folder") << QByteArray() << true << QStringLiteral("not a file") << QSize();
    // QByteArray("") is empty but not null, so a file of zero bytes is written; the null
    // QByteArray() of "missing" writes none.
    QTest::newRow("empty") << QByteArray("") << false << QStringLiteral("BMP") << QSize();
    QTest::newRow("png renamed") << pngBytes() << false << QStringLiteral("not a BMP") << QSize();
    QTest::newRow("text") << QByteArray("hello, world") << false << QStringLiteral("not a BMP")
                          << QSize();
    QTest::newRow("huge claim") << withClaimedSize(bmpBytes(4, 4), 60000, 60000) << false
                                << QStringLiteral("60000") << QSize();
    // 200 bytes hold the 54-byte headers and part of the first 192-byte row, so the size reads
    // well and the failure comes from the pixels.
    QTest::newRow("truncated") << bmpBytes(64, 64).left(200) << false
                               << QStringLiteral("cannot be read") << QSize();
    // The header's sizes are signed in a Windows header, where a negative height means
    // rows stored top-down, and unsigned in an OS/2 one.
    QTest::newRow("top-down") << withClaimedSize(bmpBytes(12, 7), 12, -7) << false << QString()
                              << QSize(12, 7);
    QTest::newRow("negative width") << withClaimedSize(bmpBytes(12, 7), -12, 7) << false
                                    << QStringLiteral("size cannot be read") << QSize();
    QTest::newRow("OS/2 header") << os2BmpBytes(3, 2, 3) << false << QString() << QSize(3, 2);
    // Read as a signed 16-bit number, 40000 would be -25536; the problem must quote the unsigned
    // width.
    QTest::newRow("OS/2 width past 32767")
        << os2BmpBytes(3, 2, 40000) << false << QStringLiteral("40000 x 2") << QSize();
}

void tst_ui::readPicture() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isFolder);
    QFETCH(QString, problem);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Flag.bmp"));
    if (isFolder)
        QDir().mkpath(path);
    else if (!bytes.isNull())
        testsupport::writeFile(path, bytes);
    const ui::Picture picture = ui::readPicture(path);
    if (problem.isEmpty()) {
        QVERIFY2(picture.ok(), qPrintable(picture.problem));
        QCOMPARE(picture.pixmap.size(), size);
    } else {
        // A failure must show in both ways, a problem text and a null pixmap, so that callers may
        // test either.
        QVERIFY(!picture.ok());
        QVERIFY(picture.pixmap.isNull());
        QVERIFY2(picture.problem.contains(problem), qPrintable(picture.problem));
    }
}

void tst_ui::imageBoxTakesPictureSize() {
    QWidget window;
    auto *box = new ui::ImageBox(&window);
    // In pixels this is (304, 136), 225 x 113.
    ui::place(box, QStringLiteral("Image2"), {4560, 2040, 3375, 1695});
    QPixmap pixmap(225, 113);
    pixmap.fill(Qt::green);
    box->setPicture(pixmap);
    QCOMPARE(box->geometry(), QRect(304, 136, 225, 113));
    QVERIFY(box->hasPicture());
    box->clearPicture();
    QVERIFY(!box->hasPicture());
    // Clearing the picture must not move the box.
    QCOMPARE(box->pos(), QPoint(304, 136));
}

// QTEST_MAIN creates the QApplication that the widgets, pixmaps and palette need.
QTEST_MAIN(tst_ui)
#include "tst_ui.moc"
