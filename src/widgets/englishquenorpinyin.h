#pragma once

#include "keyboardkeys.h"

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QVector>

class QSignalMapper;
class QStackedWidget;
class VXLPushButton;

// What the Latin keyboard's keys type: ids 1 to 38 element id - 1, the
// symbol keys 46 to 77 element id - 8.
extern const QString english_quenor_lower_letter[70];
extern const QString english_quenor_upper_letter[70];

// The Latin keyboard of every interface language but Chinese: letters (with
// ñ in Spanish), numbers and symbols; the confirm key hands the edit line
// over with sendPinyin().
class EnglishQuenorPinyin : public QDialog
{
    Q_OBJECT

public:
    static const int FONT_SIZE_BIG = 20;
    static const int LETTER_KEYS = 27;
    enum KeyId
    {
        KeySpace = 38,
        KeyShift = 39,
        KeyNumbers = 40,
        KeySymbols = 41,
        KeyLettersFromNumbers = 42,
        KeyBackspace = 43,
        KeyNumberDelete = 44,
        KeyConfirm = 45,
        KeySymbolDelete = 78,
        KeyLettersFromSymbols = 79
    };

    EnglishQuenorPinyin();
    ~EnglishQuenorPinyin() override;

    bool setLineText(QString text);
    // Masks the edit line for a password field.
    void setEchoMode(QLineEdit::EchoMode mode);
    void InitDialog();
    void changeLowerUpper();
    void changeletter();
    void changenumber();
    void affirmString();
    void deleteString();

    // The key with this id (1 to 79; its page is made first), and the keys
    // of the letter page that shift relabels, letters first.
    VXLPushButton* key(int id);
    const QVector<VXLPushButton*>& keyList() const { return m_keyList; }
    QLineEdit* editLine() const { return lineEdit_window; }
    int currentPage() const;
    int shift() const { return m_shift; }

signals:
    void sendPinyin(QString text);

public slots:
    void buttonClickResponse(int id);
    void saveFocusWidget(QWidget* oldFocus, QWidget* newFocus);
    void setlinetext(QString text);

private:
    void typeShifted(int index);
    void typeCharacter(const QString& character);
    void makeKeys(int page);
    void showPage(int page);

    QLineEdit* lineEdit_window;
    QStackedWidget* stackedWidget;
    QVector<KeyboardKeys::Key> m_table;
    // By id; a page's keys are made when the page is first wanted.
    QVector<VXLPushButton*> m_keys;
    QVector<bool> m_pagesMade;
    QVector<VXLPushButton*> m_keyList; // letters first, as shift relabels them
    int m_shift = 0;
    QSignalMapper* m_mapper;
};
