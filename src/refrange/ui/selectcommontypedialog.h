#pragma once

#include "refrange/commonspecies.h"
#include "widgets/basestyledialog.h"
#include "widgets/pagecursor.h"

#include <QStringList>
#include <QVector>

class VXLPushButton;

// The common species, which every species picker lists first: four a page;
// a press removes one after a confirmation, the add button offers the
// species not yet common in the paged chooser.
class SelectCommonTypeDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit SelectCommonTypeDialog(QWidget* parent = nullptr);
    ~SelectCommonTypeDialog() override;

    int getTotalPage() const;

    static const int FONT_SIZE_MIDDLE = 19;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void checkNextPage();
    void checkPreviousPage();
    void slots_checkButton();
    void slots_checkAddButton();

private:
    void InitDialog();
    void initGrid();
    void SetSoltFunction();
    void HideAllButton();
    void UpdateButtonByPageIndex(int page);

    QVector<VXLPushButton*> m_buttons;
    VXLPushButton* m_back = nullptr;
    VXLPushButton* m_add = nullptr;
    VXLPushButton* m_previous = nullptr;
    VXLPushButton* m_next = nullptr;
    PageCursor m_cursor{CommonSpecies::kPerPage};
    QStringList m_shown;
};
