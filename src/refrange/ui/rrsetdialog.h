/*
 * Declares the screen on which the low and high limits of one species and age group are edited.
 * The species, its backup name and the age group arrive through the constructor and are kept as
 * members beside the range table and the analyte list. Pages of rows live in one stacked widget;
 * the paging slots and the save slot are private, so the screen's own connections drive them.
 */
#pragma once

#include "refrange/rangeeditor.h"
#include "refrange/rangepages.h"
#include "widgets/basestyledialog.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QLabel;
class QLineEdit;
class QStackedWidget;
class VXLPushButton;

// The range editor: the low and high limits of one species' age group,
// four analytes a page in the order of the unit map, and a save button.
class RRSetDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    // One analyte's row; the widgets belong to their page.
    struct ReferenceRange
    {
        // The four pointers start out null and stay so until the row is made. Code that walks
        // m_rows must allow for null fields, because the rows of a page that was not built yet
        // have no widgets to read a limit from.
        QLabel* nameLabel = nullptr;
        QLabel* unitLabel = nullptr;
        QLineEdit* downLimit = nullptr;
        QLineEdit* upLimit = nullptr;
    };

    RRSetDialog(QString species, QString backupSpecies, QString ageGroup,
                QWidget* parent = nullptr);
    ~RRSetDialog() override;

    // The layout numbers are aliases of RangePages, so a change there moves this screen too.
    static const int NAMELABEL_GEOMETRY_X = RangePages::kNameX;
    static const int DOWNLIMITLINEEDIT_GEOMETRY_X = RangePages::kLowX;
    static const int UPLIMITLINEEDIT_GEOMETRY_X = RangePages::kHighX;
    static const int UNITLABEL_GEOMETRY_X = RangePages::kUnitX;
    static const int LINEEDIT_GEOMETRY_W = RangePages::kCellW;
    static const int LINEEDIT_GEOMETRY_H = RangePages::kCellH;
    static const int LINEEDIT_GEOMETRY_Y0 = RangePages::kRowY0;
    static const int LINEEDIT_GEOMETRY_Y1 = RangePages::kRowY1;
    static const int LINEEDIT_GEOMETRY_Y2 = RangePages::kRowY2;
    static const int LINEEDIT_GEOMETRY_Y3 = RangePages::kRowY3;
    static const int LINEEDIT_GEOMETRY_INDEX_Y = RangePages::kRowIndexY;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 15;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void saveRR();
    void pageup();
    void pagenext();

private:
    struct Form
    {
        VXLPushButton* pushButton_Back = nullptr;
        VXLPushButton* pushButton_left = nullptr;
        VXLPushButton* pushButton_right = nullptr;
        VXLPushButton* pushButton_save = nullptr;
        QStackedWidget* stackedWidget = nullptr;

        void setupUi(QDialog* dialog);
    };

    void InitDialog();
    void updateReferenceRange();
    void buildPage(int index);
    RangeEditor::RowText untouchedRow(const QString& analyte) const;
    ReferenceRange addRow(QWidget* page, int y, const QString& analyte);
    QLineEdit* limitField(QWidget* page, int x, int y);
    bool save();

    // Held by value with null pointers inside; setupUi has to run before a member of it is used.
    Form ui;
    QString m_species;
    QString m_ageGroup;
    QString m_backupSpecies;
    RangeEditor::Table m_table;
    // One per analyte; empty until its page is built.
    QVector<ReferenceRange> m_rows;
    QStringList m_analytes;
};
