/*
 * Lets the operator pick a species from pages of buttons and sends the chosen key by signal. The
 * constructor builds the frame and display() fills it, one button per key, in reverse list order.
 * Button numbers and list positions thus run in opposite directions, and buttonClicked() has to
 * undo the same reversal that display() applied.
 */
#include "immselectspeciesdialog.h"

#include "refrange/referencerangeinterface.h"
#include "screens/selectspeciesdialog.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QButtonGroup>
#include <QStackedWidget>

ImmSelectSpeciesDialog::ImmSelectSpeciesDialog(int mode, QWidget* parent)
    : BaseStyleDialog(parent), m_mode(mode)
{
    resize(480, 272);
    setWindowTitle(tr("Dialog"));
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 105, 480, 138);
    pushButton_left = VXLPushButton::formButton(this, "pushButton_left", QRect(125, 4, 112, 63));
    pushButton_right = VXLPushButton::formButton(this, "pushButton_right", QRect(243, 4, 112, 63));
    m_upText = tr("上 一 页");
    m_downText = tr("下 一 页");
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    for (auto [button, caption] : {std::make_pair(pushButton_left, m_upText),
                                   std::make_pair(pushButton_right, m_downText)}) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setText(caption);
        button->setFont(font, false);
    }
    connect(pushButton_left, &VXLPushButton::clicked, this, &ImmSelectSpeciesDialog::pageup);
    connect(pushButton_right, &VXLPushButton::clicked, this, &ImmSelectSpeciesDialog::pagenext);
    m_group = new QButtonGroup(this);
    // The dialog frees itself on closing, so it has to be created with new, and a caller must not
    // touch the pointer after exec() returns.
    setAttribute(Qt::WA_DeleteOnClose);
    display();
}

ImmSelectSpeciesDialog::~ImmSelectSpeciesDialog() = default;

void ImmSelectSpeciesDialog::display()
{
    m_species = m_mode == 1
                    ? QStringList{QStringLiteral("马"), QStringLiteral("猫"), QStringLiteral("狗")}
                    : ReferenceRangeInterface::Instance()->getSpecies();
    const int n = m_species.size();
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    QWidget* page = nullptr;
    for (int i = 0; i < n; ++i) {
        // A new page starts at each multiple of the page size: with six a page, eight species open
        // pages at i = 0 and i = 6, the second holding two. An empty list makes no page at all.
        if (i % SelectSpeciesDialog::SPECIES_PER_PAGE == 0) {
            page = new QWidget;
            page->setObjectName(QStringLiteral("page"));
            stackedWidget->addWidget(page);
        }
        auto* button = new VXLPushButton(page);
        button->setPicName(QStringLiteral(":/images_43/button"));
        // Button i shows key n - 1 - i. In mode 1, with n = 3, button 0 shows the last key, 狗, and
        // button 2 the first, 马.
        button->setText(ReferenceRangeInterface::getSpeciesShowName(m_species.at(n - 1 - i)));
        button->setFont(font, false);
        button->move(SelectSpeciesDialog::buttonPosition(i, n));
        m_group->addButton(button, i);
        connect(button, &VXLPushButton::clicked, this, [this, i] { buttonClicked(i); });
    }
    stackedWidget->setCurrentIndex(0);
}

void ImmSelectSpeciesDialog::buttonClicked(int index)
{
    // The key goes out, not the name shown on the button, and before close(), so the caller has it
    // when exec() returns.
    emit sendspecies(m_species.at(m_species.size() - 1 - index));
    close();
}

void ImmSelectSpeciesDialog::pageup()
{
    if (stackedWidget->currentIndex() >= 1)
        stackedWidget->setCurrentIndex(stackedWidget->currentIndex() - 1);
}

void ImmSelectSpeciesDialog::pagenext()
{
    if (stackedWidget->currentIndex() < stackedWidget->count() - 1)
        stackedWidget->setCurrentIndex(stackedWidget->currentIndex() + 1);
}

void ImmSelectSpeciesDialog::paintEvent(QPaintEvent* event)
{
    const int current = stackedWidget->currentIndex();
    const bool paged = m_species.size() > SelectSpeciesDialog::SPECIES_PER_PAGE;
    // The page slots only change the index; the buttons follow here on the repaint. With a single
    // page both stay hidden.
    pushButton_left->setVisible(paged && current > 0);
    pushButton_right->setVisible(paged && current < stackedWidget->count() - 1);
    BaseStyleDialog::paintEvent(event);
}
