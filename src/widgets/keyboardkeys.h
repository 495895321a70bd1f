#pragma once

#include <QFont>
#include <QLineEdit>
#include <QString>
#include <QVector>

class QSignalMapper;
class QWidget;
class VXLPushButton;

// The layouts of the soft keyboards are tables of keys; this builds them.
namespace KeyboardKeys {

// Caption fonts: none, the Chinese list, the interface language's, Latin.
enum FontKind
{
    NoCaption,
    CjkFont,
    LanguageFont,
    LatinFont
};

QFont font(FontKind kind, int pointSize);

struct Key
{
    int id;
    QString name; // object name
    int page;     // index in the keyboard's stacked widget; -1 the top strip
    int x, y;
    QString picture; // base name under ":/images_43/"
    QString caption;
    FontKind font;
    int delayMs;
};

// A row of character keys "pushButton_<character>" 47 pixels apart.
QVector<Key> characterRow(const QString& characters, int firstId, int page, int x, int y,
                          const QString& picture, FontKind font = LatinFont);

// Lays the keyboards' picture under `keyboard`, tiled from its corner.
void setBackground(QWidget* keyboard);

// Makes the key as a child of `parent`, mapped to its id.
VXLPushButton* create(QWidget* parent, const Key& key, QSignalMapper* mapper, int pointSize);

// Fits the captions of `keys` at `pointSize` as create() fits them, on a
// thread of its own, into the sizes Fonts keeps: the keyboard's first opening
// then finds each caption's size rather than measuring it in one size after
// another. The thread is stopped, and waited for, as the application object
// goes, before the fonts go with it.
void fitAhead(const QVector<Key>& keys, int pointSize);

// Sends a key press to `line` after giving it the focus, as a typed key.
void type(QLineEdit* line, int key, const QString& text);

} // namespace KeyboardKeys
