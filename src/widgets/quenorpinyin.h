#pragma once

#include "pinyindictionary.h"

#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QVector>

class QSignalMapper;
class QStackedWidget;
class VXLPushButton;

// What the pinyin keyboard's character keys (ids 11 to 47) type.
extern const QString quenor_lower_letter[37];
extern const QString quenor_upper_letter[37];

// The pinyin keyboard: typed pinyin is matched against the dictionary and
// the operator picks characters from a row of eight candidates; it can also
// switch to plain Latin entry. The confirm key hands the whole edit line
// over with sendPinyin().
class QuenorPinyin : public QDialog
{
    Q_OBJECT

public:
    static const int FONT_SIZE_BIG = 20;
    static const int CANDIDATES_PER_PAGE = 8;
    enum KeyId
    {
        KeyPrevious = 1,
        KeyNext = 10,
        KeySpace = 47,
        KeyMode = 48,
        KeyShift = 49,
        KeyNumbers = 50,
        KeyLetters = 51,
        KeyBackspace = 52,
        KeyDelete = 53,
        KeyConfirm = 54
    };

    QuenorPinyin();
    ~QuenorPinyin() override;

    // Starts, each on a thread of its own, what the keyboard's first opening
    // would otherwise do as it is built: reading the dictionary and fitting
    // the keys' captions. Called from the GUI thread once the home screen shows.
    static void readAhead();

    bool setLineText(QString text);
    // Masks both lines for a password field.
    void setEchoMode(QLineEdit::EchoMode mode);
    void InitDialog();
    void clearString();
    void changeInputMethod();
    void changeLowerUpper();
    void changeletter();
    void changenumber();
    void affirmString();
    void deleteString();
    void matching(QString pinyin);
    void changePage(int page);
    void selectHanziNext();
    void selectHanziPre();

    // The key with this id (1 to 54).
    VXLPushButton* key(int id) const;
    QLineEdit* editLine() const { return lineEdit_window; }
    QLineEdit* pinyinLine() const { return lineEdit_pinyin; }
    int entryMode() const { return m_entryMode; }
    int shift() const { return m_shift; }
    int page() const { return m_page; }

signals:
    void sendPinyin(QString text);

public slots:
    void buttonClickResponse(int id);
    void saveFocusWidget(QWidget* oldFocus, QWidget* newFocus);
    void setlinetext(QString text);

private:
    void typeShifted(int index);
    void typeCharacter(const QString& character);
    void chooseCandidate(int id);

    QLineEdit* lineEdit_window;
    QLineEdit* lineEdit_pinyin;
    QStackedWidget* stackedWidget;
    PinyinDictionary m_dictionary;
    QList<QString> m_candidates;
    // The pinyin the candidates belong to: the whole pinyin line, or its
    // first syllable when the line as a whole has none.
    QString m_matched;
    QVector<VXLPushButton*> m_keys;
    int m_entryMode = 1;
    int m_shift = 0;
    int m_page = 0;
    QSignalMapper* m_mapper;
};
