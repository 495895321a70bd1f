#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class QTextBrowser;

// A tall picture of the image pack (a help, product or privacy page, up to
// 5,750 pixels high) as the build writes it: strips of the page's width
// from its top, the page "X.png" as "X.0.png", "X.1.png", ... A browser
// showing a page decodes only the strips on screen, each once while the
// pixmap cache holds it: decoding a whole page cost tens of milliseconds
// at every first opening and held megabytes. A page is named by the file
// it would be (":/images_43/help_show/help.png").
namespace LongPicture {

// The page has its first strip.
bool exists(const QString& page);
// Its size, from its strips' headers; empty when it has none.
QSize size(const QString& page);
int stripCount(const QString& page);
QString stripFile(const QString& page, int index);
// The strip decoded, kept in the pixmap cache under its file's name; null
// when it is missing or broken.
QPixmap strip(const QString& page, int index);
// The page put together whole, for checks of the pack.
QImage whole(const QString& page);
// Puts the page into the browser's text as an image of its size, drawn a
// strip at a time; a missing page takes no room and draws nothing.
void show(QTextBrowser* browser, const QString& page);

} // namespace LongPicture
