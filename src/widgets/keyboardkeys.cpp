#include "keyboardkeys.h"

#include "vxlpushbutton.h"
#include "widgets/fonts.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QPalette>
#include <QSignalMapper>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace KeyboardKeys {

namespace {

const QString kPictureFolder = QStringLiteral(":/images_43/");

// The font a key of that kind has once create() has set it (setFont() sets
// the weight too).
QFont keyFont(FontKind kind, int pointSize)
{
    QFont f = font(kind, pointSize);
    f.setWeight(QFont::Normal);
    return f;
}

// Measures on its own thread, with font engines of its own; only the sizes
// found are shared. The pictures' sizes come from their headers: the pixmap
// cache belongs to the GUI thread.
class CaptionFitter
{
public:
    CaptionFitter(QVector<Key> keys, int pointSize)
        : m_thread([this, keys = std::move(keys), pointSize] {
              for (const Key& k : keys) {
                  if (m_stop)
                      break;
                  if (k.font == NoCaption || k.caption.isEmpty())
                      continue;
                  const QString picture = kPictureFolder + k.picture;
                  const QSize size = QImageReader(picture + QStringLiteral(".png")).size();
                  if (size.isValid())
                      Fonts::fittedWrapped(keyFont(k.font, pointSize), k.caption,
                                           VXLPushButton::captionRoom(picture, size));
              }
              m_done = true;
          })
    {
    }
    ~CaptionFitter()
    {
        m_stop = true;
        m_thread.join();
    }
    bool done() const { return m_done; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

// The fittings started, kept on the GUI thread.
std::vector<std::unique_ptr<CaptionFitter>>& fitters()
{
    static std::vector<std::unique_ptr<CaptionFitter>> started;
    return started;
}

// Run as the application object goes, before it takes the fonts away.
void stopFitters()
{
    fitters().clear();
}

} // namespace

QFont font(FontKind kind, int pointSize)
{
    if (kind == CjkFont)
        return Fonts::font(QStringLiteral("Noto Sans SC,Noto Sans"), pointSize);
    if (kind == LanguageFont)
        return Fonts::languageFont(pointSize);
    return Fonts::font(QStringLiteral("Noto Sans"), pointSize);
}

QVector<Key> characterRow(const QString& characters, int firstId, int page, int x, int y,
                          const QString& picture, FontKind font)
{
    QVector<Key> row;
    for (int i = 0; i < characters.size(); ++i) {
        const QString c = characters.mid(i, 1);
        row.append({firstId + i, QStringLiteral("pushButton_") + c, page, x + 47 * i, y, picture, c,
                    font, 0});
    }
    return row;
}

// Through the palette rather than a style sheet: a sheet on the keyboard
// puts each of its eighty keys under the style-sheet style, and polishing
// them alone took about a frame at every opening.
void setBackground(QWidget* keyboard)
{
    QPalette palette = keyboard->palette();
    palette.setBrush(QPalette::Window, QBrush(VXLPushButton::picture(
                                           QStringLiteral(":/images_43/letter_background.png"))));
    keyboard->setPalette(palette);
    keyboard->setAutoFillBackground(true);
}

VXLPushButton* create(QWidget* parent, const Key& key, QSignalMapper* mapper, int pointSize)
{
    auto* button = new VXLPushButton(parent);
    button->setObjectName(key.name);
    button->setPicName(kPictureFolder + key.picture);
    button->move(key.x, key.y);
    // The font before the caption: a caption is fitted to its key as it is
    // set, and fitting it in the key's default font first would measure
    // every caption twice at the keyboard's first opening, loading the sizes
    // that font steps through as well.
    if (key.font != NoCaption)
        button->setFont(font(key.font, pointSize), false);
    button->setText(key.caption);
    if (key.delayMs > 0)
        button->setDelay(key.delayMs);
    mapper->setMapping(button, key.id);
    QObject::connect(button, &VXLPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    return button;
}

void fitAhead(const QVector<Key>& keys, int pointSize)
{
    if (!QCoreApplication::instance())
        return;
    std::vector<std::unique_ptr<CaptionFitter>>& started = fitters();
    started.erase(std::remove_if(started.begin(), started.end(),
                                 [](const auto& fitter) { return fitter->done(); }),
                  started.end());
    // Once for each application object: the routines run once.
    qRemovePostRoutine(stopFitters);
    qAddPostRoutine(stopFitters);
    started.push_back(std::make_unique<CaptionFitter>(keys, pointSize));
}

void type(QLineEdit* line, int key, const QString& text)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    line->setFocus(Qt::OtherFocusReason);
    QWidget* target = line->window()->focusWidget();
    QCoreApplication::sendEvent(target ? target : line, &event);
}

} // namespace KeyboardKeys
