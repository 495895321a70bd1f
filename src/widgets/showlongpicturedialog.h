#pragma once

#include "config/interfacelanguage.h"
#include "widgets/basestyledialog.h"

#include <QString>

class QTextBrowser;
class VXLPushButton;

// One tall picture of the image pack (a help or product page, 400 pixels
// wide) in a scrollable view. The picture is chosen by its base name and
// the interface language; the English one serves where a language has
// none, and nothing shows where that is missing too.
class ShowLongPictureDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    // `name` is relative to ":/images_43/", without extension, and may hold
    // a sub-folder ("help_show/help").
    explicit ShowLongPictureDialog(QString name, QWidget* parent = nullptr);
    ~ShowLongPictureDialog() override;

    // The picture-name suffix of a language ("ch" for any unknown code).
    static QString getDatabaseNameByType(InterfaceLanguage::Language code);
    // The picture of `name` for `language`: the plain name in Chinese, else
    // the one with the language's suffix, or the English one's path where the
    // language has none (not tested again). Every per-language picture is
    // chosen here.
    static QString languagePicture(const QString& name, int language);

    static const int FONT_SIZE_MIDDLE = 19;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Form
    {
        VXLPushButton* pushButton_back = nullptr;
        QTextBrowser* textBrowser = nullptr;

        void setupUi(ShowLongPictureDialog* dialog);
    };

    void InitDialog();
    QString pictureFile() const;

    Form ui;
    QString m_backText;
    QString m_name;
};
