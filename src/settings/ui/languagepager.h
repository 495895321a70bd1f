#pragma once

#include "widgets/pagecursor.h"

#include <QVector>

class QBoxLayout;
class QWidget;
class VXLPushButton;

// The paged language options of the two language screens: up to six
// buttons in three rows of two under the top buttons, each carrying its
// language in the property "languageType".
class LanguagePager
{
public:
    static const int kPerPage = 6;

    // Builds the buttons for `languages` on `page` with `picture` (the
    // chosen language, if any, shows the chosen option picture).
    void build(QWidget* page, const QVector<int>& languages, const QString& picture, int chosen);

    int getTotalPage() const;
    int pageIndex() const { return m_cursor.page(); }
    const QVector<int>& languages() const { return m_languages; }
    const QVector<VXLPushButton*>& buttons() const { return m_buttons; }

    bool HideAllButton();
    bool UpdateButtonByPageIndex(int page);
    // The next or previous page; false at the ends.
    bool step(int delta);
    // Marks the option of `language`; false when an option button is missing.
    bool UpdateButtonByLanguageType(int language);
    // The page buttons: both hidden with one page, else each hidden at its end.
    void showPageButtons(VXLPushButton* previous, VXLPushButton* next) const;

private:
    QVector<int> m_languages;
    QVector<VXLPushButton*> m_buttons;
    PageCursor m_cursor{kPerPage};
};
