// The reference of the start-up benchmark: a bare Qt program that shows one
// 480x272 dialog and says "painted" on standard error at its first paint.
// With --text the dialog shows one line of text, so that the program pays
// what every screen with text pays first: the host's font database and one
// font's glyphs.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>

#include <cstdio>

namespace {

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            std::fputs("painted\n", stderr);
            std::fflush(stderr);
            watched->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(480, 272);
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        new QLabel(QStringLiteral("Ready"), &dialog);
    FirstPaint firstPaint;
    dialog.installEventFilter(&firstPaint);
    dialog.show();
    return app.exec();
}
