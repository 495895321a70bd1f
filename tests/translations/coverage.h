#pragma once

// The screen coverage check shared by the coverage programs: a table of
// screens is built and drawn in every interface language with a translator
// that records each lookup above the language's catalogue.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Coverage {

struct Screen
{
    QString name;
    std::function<QWidget*()> make;
    // What an operator does on the shown screen to raise its boxes (a press
    // by caption); the boxes are read, drawn and closed. May be empty.
    std::function<void(QWidget*)> act;
};

// Presses, in turn, the visible buttons whose captions are `captions` of
// `context` in the current language (each box raised is closed before the
// next press); warns of a caption not on the screen.
void pressCaptions(QWidget* screen, const char* context, const QList<const char*>& captions);

template <typename F> Screen made(const char* name, F make)
{
    return {QString::fromLatin1(name), [make] { return static_cast<QWidget*>(make()); }, {}};
}

template <typename T> Screen screen(const char* name)
{
    return {QString::fromLatin1(name), [] { return static_cast<QWidget*>(new T); }, {}};
}

// `s` with its buttons `captions` (source texts of `context`) pressed once
// it is shown.
inline Screen pressing(Screen s, const char* context, QList<const char*> captions)
{
    s.act = [context, captions](QWidget* shown) { pressCaptions(shown, context, captions); };
    return s;
}

template <typename F>
Screen pressed(const char* name, F make, const char* context, QList<const char*> captions)
{
    return pressing(made(name, make), context, std::move(captions));
}

struct Findings
{
    // Texts not extracted, without translation, or visible Chinese.
    QStringList failed;
    // Translated texts that do not fit their box, per language.
    QStringList tooLong;
};

// Lists the findings, each with its language, screen, widget and text.
void print(const Findings& findings);

// Every screen in every language. The screens of a language go on one
// contact sheet, gallery/translations/<code><sheetSuffix>.png.
Findings check(const QList<Screen>& screens, const QString& sheetSuffix);

} // namespace Coverage
