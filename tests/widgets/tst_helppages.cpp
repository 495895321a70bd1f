// The help pages and the long picture view as the operator meets them: the
// picture chosen for the interface language (English where a language has
// none), the view starting at the top each time it opens, and the three
// help pages behind their step buttons.
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "widgets/helpdialog.h"
#include "widgets/longpicture.h"
#include "widgets/showlongpicturedialog.h"
#include "widgets/vxlpushbutton.h"

#include "widgets/fonts.h"
#include <QPixmapCache>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>

#include <QtTest>

namespace {

// Looks the caption up in the dialog's own translation context and returns the source text if
// there is no translation. Call it after setLanguage(), or it gives the caption of the previous
// language.
QString helpText(const char* source)
{
    return QCoreApplication::translate("HelpDialog", source);
}

// Evaluated at each call, so the caption sought follows the language that is current when the step
// runs.
QString backCaption()
{
    return QCoreApplication::translate("ShowLongPictureDialog", "返 回");
}

QTextBrowser* browserOf(QWidget* dialog)
{
    return dialog->findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
}

// The image the browser was given, as its HTML holds it.
QString shownImage(QTextBrowser* browser)
{
    // Takes the first image only, and gives an empty string when the HTML has none. The name is
    // what the browser was told to show; it says nothing about whether that file exists.
    static const QRegularExpression img(QStringLiteral("<img src=\"([^\"]*)\""));
    return img.match(browser->toHtml()).captured(1);
}

// The help page the dialog paints behind its buttons, or -1.
int shownHelpPage(QWidget* dialog)
{
    QImage painted(dialog->size(), QImage::Format_RGB32);
    // DrawWindowBackground without DrawChildren leaves the buttons out of the picture, so what is
    // painted can be compared pixel for pixel with the page's file.
    dialog->render(&painted, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    for (int page = 0; page < 3; ++page) {
        const QString file = QStringLiteral(":/images_43/help%1.png").arg(page + 1);
        // Both sides must be in the same format for an exact comparison, and a decoded PNG may
        // come in another one. Pages count from 0 but files from 1: page 0 is help1.png.
        if (QImage(file).convertToFormat(QImage::Format_RGB32) == painted)
            return page;
    }
    return -1;
}

} // namespace

// The long picture cases find the view's browser and read its HTML, scroll bars and the pixmap
// cache; the help cases recognise a page by its painted background. Modal cases drive exec()
// through a ModalDriver, while those that take pictures or send mouse events simply show the
// dialog.
class TestHelpPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void longPictureByLanguage_data();
    void longPictureByLanguage();
    void longPictureStartsAtTopEachShow();
    void longPictureDecodesWhatItShowsOnce();
    void longPictureOpensWholeAndScrollsByFinger_data();
    void longPictureOpensWholeAndScrollsByFinger();
    void helpStepButtonsSwitchPages_data();
    void helpStepButtonsSwitchPages();
    void gallery_data();
    void gallery();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TestHelpPages::initTestCase()
{
    // The test runner lays rich text out as if the screen had 96 dpi; the
    // app measures the panel's own, and so do these pages.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
}

void TestHelpPages::init()
{
    // Gives every data row a fresh root. The new one is built before the assignment destroys the
    // old one, so two exist for a moment.
    m_root = std::make_unique<TestRoot>();
}

// A height of 0 marks a page whose file does not exist; longPictureByLanguage() then expects an
// empty view. Only Chinese uses a file name without a suffix, and every language that has no page
// of its own is expected to name the _en file.
void TestHelpPages::longPictureByLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("pictureHeight");
    QTest::addColumn<QString>("family");

    const QString zh = QStringLiteral("Noto Sans SC,Noto Sans");
    const QString latin = QStringLiteral("Noto Sans");
    QTest::newRow("Chinese help") << 1 << "help_show/help"
                                  << ":/images_43/help_show/help.png" << 2580 << zh;
    QTest::newRow("English help") << 2 << "help_show/help"
                                  << ":/images_43/help_show/help_en.png" << 2850 << latin;
    QTest::newRow("German help") << 7 << "help_show/help"
                                 << ":/images_43/help_show/help_de.png" << 3200 << latin;
    QTest::newRow("Russian help") << 6 << "help_show/help"
                                  << ":/images_43/help_show/help_ru.png" << 3200 << latin;
    QTest::newRow("French help falls back to English")
        << 3 << "help_show/help"
        << ":/images_43/help_show/help_en.png" << 2850 << latin;
    QTest::newRow("no language looks for _ch, falls back to English")
        << 0 << "help_show/help"
        << ":/images_43/help_show/help_en.png" << 2850 << latin;
    QTest::newRow("unknown code looks for _ch, falls back to English")
        << 14 << "help_show/help"
        << ":/images_43/help_show/help_en.png" << 2850 << latin;
    QTest::newRow("Chinese products") << 1 << "productsIntroductions"
                                      << ":/images_43/productsIntroductions.png" << 920 << zh;
    QTest::newRow("English products")
        << 2 << "productsIntroductions"
        << ":/images_43/productsIntroductions_en.png" << 1000 << latin;
    QTest::newRow("Korean new products: the English page")
        << 13 << "newProducts"
        << ":/images_43/newProducts_en.png" << 600 << latin;
    // Never another language's page: without an English one the view is empty.
    QTest::newRow("no page in the language nor in English")
        << 3 << "help_show/nopage"
        << ":/images_43/help_show/nopage_en.png" << 0 << latin;
}

void TestHelpPages::longPictureByLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(int, pictureHeight);
    QFETCH(QString, family);
    UiTest::setLanguage(language);

    ShowLongPictureDialog dialog(name);
    QString image;
    int scrollRange = -1;
    VXLPushButton* back = nullptr;
    ModalDriver driver;
    // The step only collects values and presses back; the comparisons wait until exec() has
    // returned. The language is set before the dialog is built, so its texts and picture belong to
    // the row.
    driver.expect(QStringLiteral("ShowLongPictureDialog"), [&](QWidget* shown) {
        QTextBrowser* browser = browserOf(shown);
        image = shownImage(browser);
        scrollRange = browser->verticalScrollBar()->maximum();
        // The button belongs to the dialog, which lives on the stack of the test function, so the
        // pointer is still good for the font checks after exec().
        back = ModalDriver::findButton(shown, backCaption());
        ModalDriver::pressButton(shown, backCaption());
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));

    QCOMPARE(image, file);
    QCOMPARE(LongPicture::exists(file), pictureHeight > 0);
    if (pictureHeight > 0)
        QCOMPARE(LongPicture::size(file), QSize(400, pictureHeight));
    // The bar's maximum is the content height less the visible height. For the 2580 pixel page it
    // must exceed 2580 - 161 - 30 = 2389. A missing page must leave nothing to scroll.
    if (pictureHeight > 0)
        QVERIFY2(scrollRange > pictureHeight - 161 - 30, qPrintable(QString::number(scrollRange)));
    else
        QCOMPARE(scrollRange, 0);
    QVERIFY(back);
    // Compares the lists of requested families, not the font finally resolved, so the check does
    // not depend on which fonts the host has.
    QCOMPARE(back->font().families(), Fonts::font(family, 19).families());
    QCOMPARE(back->font().pointSize(), 19);
    QCOMPARE(browserOf(&dialog)->font().families(), Fonts::font(family, 19).families());
}

void TestHelpPages::longPictureStartsAtTopEachShow()
{
    UiTest::setLanguage(1);
    // The same dialog is opened three times. A new one per round would start at the top anyway and
    // prove nothing.
    ShowLongPictureDialog dialog(QStringLiteral("help_show/help"));
    QList<int> positionsAtOpen;
    auto scrollDownAndLeave = [&](QWidget* shown) {
        QScrollBar* bar = browserOf(shown)->verticalScrollBar();
        // The position is noted before scrolling. Each round leaves the bar at 1200, so rounds two
        // and three would record 1200 if opening did not reset it.
        positionsAtOpen << bar->value();
        bar->setValue(1200);
        // setValue() clamps to the bar's range; this confirms that the page is long enough for the
        // view to have really moved.
        QCOMPARE(bar->value(), 1200);
        ModalDriver::pressButton(shown, backCaption());
    };
    for (int round = 0; round < 3; ++round) {
        // Each exec() gets its own driver with a single step, and waitDone() closes the round
        // before the next one begins.
        ModalDriver driver;
        driver.expect(QStringLiteral("ShowLongPictureDialog"), scrollDownAndLeave);
        dialog.exec();
        QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    }
    QCOMPARE(positionsAtOpen, QList<int>({0, 0, 0}));
}

// Decoding a whole page cost tens of milliseconds at every first opening:
// a view decodes the strips it shows, and a second view draws the pixmaps
// the first one decoded.
void TestHelpPages::longPictureDecodesWhatItShowsOnce()
{
    UiTest::setLanguage(1);
    const QString page = QStringLiteral(":/images_43/help_show/help.png");
    // Asks the cache by the strip's key without loading anything, so the question itself never
    // decodes a strip.
    const auto decoded = [&page](int strip) {
        QPixmap kept;
        return QPixmapCache::find(LongPicture::stripFile(page, strip), &kept);
    };
    // More than ten strips in a 2580 pixel page keep strip 2 and the last one well out of the
    // opening view; with only a few strips the checks below would mean nothing.
    QVERIFY(LongPicture::stripCount(page) > 10);
    // The pixmap cache is shared by the whole process, so strips left by earlier cases would count
    // as decoded here.
    QPixmapCache::clear();
    qint64 top = 0;
    {
        // The inner scope destroys the first view before the second opens, so the second can only
        // get the pixmap from the cache and not from a living view.
        ShowLongPictureDialog first(QStringLiteral("help_show/help"));
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        // grab() paints the view at once, so the strips it needs are decoded before the cache is
        // asked.
        first.grab();
        QVERIFY(decoded(0));
        QVERIFY(!decoded(2));
        QVERIFY(!decoded(LongPicture::stripCount(page) - 1));
        // The key identifies the pixmap's data: copies share it, and a strip decoded afresh gets a
        // new one. It is kept outside the scope to be compared with what the second view leaves.
        top = LongPicture::strip(page, 0).cacheKey();
        // Scrolled down by a finger, the view decodes the strips it reaches.
        browserOf(&first)->verticalScrollBar()->setValue(1200);
        first.grab();
        // Dividing the offset by the strip height gives the strip at the top of the view. It
        // assumes strips of equal height and a picture that starts at the top of the document.
        QVERIFY(decoded(1200 / LongPicture::strip(page, 0).height()));
        QVERIFY(!decoded(LongPicture::stripCount(page) - 1));
    }
    ShowLongPictureDialog second(QStringLiteral("help_show/help"));
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    second.grab();
    // An equal key means that the second view drew the strip without decoding it again. The cache
    // is not cleared in between, as that would force a new key.
    QCOMPARE(LongPicture::strip(page, 0).cacheKey(), top);
}

void TestHelpPages::longPictureOpensWholeAndScrollsByFinger_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("Chinese help") << 1 << "help_show/help";
    QTest::newRow("English help") << 2 << "help_show/help";
    QTest::newRow("Chinese new products") << 1 << "newProducts";
    QTest::newRow("Chinese products") << 1 << "productsIntroductions";
    QTest::newRow("English products") << 2 << "productsIntroductions";
    QTest::newRow("English new products") << 2 << "newProducts";
    QTest::newRow("German help") << 7 << "help_show/help";
    QTest::newRow("Russian help") << 6 << "help_show/help";
}

// The pages opened at their far right with the title cut, under desktop
// scroll bars; they open at the top left, the picture's width whole, and
// a finger dragged over the picture scrolls it.
void TestHelpPages::longPictureOpensWholeAndScrollsByFinger()
{
    QFETCH(int, language);
    QFETCH(QString, name);
    UiTest::setLanguage(language);
    ShowLongPictureDialog dialog(name);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTextBrowser* browser = browserOf(&dialog);
    QScrollBar* vertical = browser->verticalScrollBar();
    QScrollBar* horizontal = browser->horizontalScrollBar();
    // A range of 0 means that the whole width fits, so the view cannot open shifted to the right.
    QCOMPARE(horizontal->maximum(), 0);
    QCOMPARE(horizontal->value(), 0);
    QCOMPARE(vertical->value(), 0);
    // The bars are hidden but still hold the scroll position, which is why the drag below can be
    // measured through vertical->value().
    QVERIFY(!vertical->isVisible());
    QVERIFY(!horizontal->isVisible());
    // The slash in a name such as help_show/help would read as a folder in the file name, so it
    // becomes an underscore: ShowLongPictureDialog_help_show_help_1. The replacement works on a
    // copy and leaves name as it was.
    UiTest::saveToGallery(
        &dialog, "widgets",
        QString("ShowLongPictureDialog_%1_%2").arg(QString(name).replace('/', '_')).arg(language));

    QWidget* viewport = browser->viewport();
    const QPoint start(200, 140);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    // The finger moves up from y 140 to 40, and the content follows it one to one: 100 pixels of
    // drag give a scroll value of 100.
    QTest::mouseMove(viewport, start - QPoint(0, 100));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start - QPoint(0, 100));
    QCOMPARE(vertical->value(), 100);
    // A text browser normally selects text when the mouse is dragged with the left button; the
    // drag must scroll instead of doing so.
    QVERIFY(!browser->textCursor().hasSelection());
    // Dragging down by 120 from position 100 would lead to -20, so the view must stop at 0.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(200, 20));
    QTest::mouseMove(viewport, QPoint(200, 140));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(200, 140));
    QCOMPARE(vertical->value(), 0);
}

// The steps are pressed in the order listed, and page is the index from 0 that must be showing
// after the last one. An empty list checks the page the dialog opens on.
void TestHelpPages::helpStepButtonsSwitchPages_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("page");

    QTest::newRow("opens on the first page") << QStringList() << 0;
    QTest::newRow("step two") << QStringList{"第 二 步"} << 1;
    QTest::newRow("step three") << QStringList{"第 三 步"} << 2;
    QTest::newRow("three, then one") << QStringList{"第 三 步", "第 一 步"} << 0;
    QTest::newRow("the page shown again") << QStringList{"第 二 步", "第 二 步"} << 1;
    QTest::newRow("one on the first page") << QStringList{"第 一 步"} << 0;
}

void TestHelpPages::helpStepButtonsSwitchPages()
{
    QFETCH(QStringList, steps);
    QFETCH(int, page);
    UiTest::setLanguage(1);

    HelpDialog dialog(nullptr);
    int shownPage = -1;
    QStringList missing;
    ModalDriver driver;
    driver.expect(QStringLiteral("HelpDialog"), [&](QWidget* shown) {
        for (const QString& step : steps) {
            // A button that is not found is recorded rather than asserted here, so the step still
            // reaches the back button and exec() can return. The names are reported afterwards.
            if (!ModalDriver::pressButton(shown, helpText(step.toUtf8().constData())))
                missing << step;
        }
        // The page is read before the back button closes the dialog.
        shownPage = shownHelpPage(shown);
        ModalDriver::pressButton(shown, helpText("返 回"));
    });
    // The back button closes the dialog.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(',')));
    QCOMPARE(shownPage, page);
    QVERIFY(dialog.isHidden());
}

void TestHelpPages::gallery_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("state");

    QTest::newRow("Chinese") << 1 << "zh";
    QTest::newRow("English") << 2 << "en";
}

// The dialogs are shown without exec(), so no driver is needed and the pictures can be taken in a
// straight line of code.
void TestHelpPages::gallery()
{
    QFETCH(int, language);
    QFETCH(QString, state);
    UiTest::setLanguage(language);

    HelpDialog help(nullptr);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const char* steps[] = {"第 一 步", "第 二 步", "第 三 步"};
    // Starts by pressing step one on the page already shown, so all three pictures are taken the
    // same way. The file names count from 1.
    for (int page = 0; page < 3; ++page) {
        ModalDriver::pressButton(&help, helpText(steps[page]));
        UiTest::saveToGallery(&help, "widgets",
                              QStringLiteral("HelpDialog_page%1_%2").arg(page + 1).arg(state));
    }

    const QImage background(QStringLiteral(":/images_43/background.png"));
    // The first of each pair is the page name given to the dialog, the second a short label
    // without a slash for the gallery file.
    const std::pair<const char*, const char*> pictures[] = {{"help_show/help", "help"},
                                                            {"productsIntroductions", "products"},
                                                            {"newProducts", "newproducts"}};
    for (const auto& [name, label] : pictures) {
        ShowLongPictureDialog dialog(QString::fromLatin1(name));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The screen's background rule still applies to the picture view.
        QCOMPARE(dialog.grab().toImage().pixel(240, 75), background.pixel(240, 75));
        UiTest::saveToGallery(
            &dialog, "widgets",
            QStringLiteral("ShowLongPictureDialog_%1_%2").arg(QLatin1String(label), state));
    }
    // A new dialog gives a picture from the middle of the page. Position 900 lies well inside both
    // the Chinese page (2580 high) and the English one (2850).
    ShowLongPictureDialog scrolled(QStringLiteral("help_show/help"));
    scrolled.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scrolled));
    browserOf(&scrolled)->verticalScrollBar()->setValue(900);
    UiTest::saveToGallery(&scrolled, "widgets",
                          QStringLiteral("ShowLongPictureDialog_help_scrolled_%1").arg(state));
}

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
