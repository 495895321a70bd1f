/*
 * Lets the operator pick a species from pages of buttons and writes the choice into the patient
 * passed in. The constructor reads the species list once and builds all the pages in a stacked
 * widget; paging then only changes the current index. The buttons run through the list backwards,
 * so the code that labels them and the code that handles a click must use the same mirrored index.
 */
#include "selectspeciesdialog.h"

#include "refrange/referencerangeinterface.h"
#include "store/patientinfo.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QButtonGroup>
#include <QStackedWidget>

// The patient is held by reference and must outlive the dialog.
SelectSpeciesDialog::SelectSpeciesDialog(PatientInfo& patient, QWidget* parent)
    : BaseStyleDialog(parent), m_patient(patient)
{
    resize(480, 272);
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 105, 480, 138);
    pushButton_Cancel = VXLPushButton::formButton(this, "pushButton_Cancel", QRect(7, 4, 112, 63));
    pushButton_left = VXLPushButton::formButton(this, "pushButton_left", QRect(125, 4, 112, 63));
    pushButton_right = VXLPushButton::formButton(this, "pushButton_right", QRect(243, 4, 112, 63));
    connect(pushButton_Cancel, &VXLPushButton::clicked, this, &SelectSpeciesDialog::reject);
    connect(pushButton_left, &VXLPushButton::clicked, this, &SelectSpeciesDialog::pageup);
    connect(pushButton_right, &VXLPushButton::clicked, this, &SelectSpeciesDialog::pagenext);
    m_group = new QButtonGroup(this);
    InitDialog();
    // With this attribute accept() and reject() delete the dialog as well, so it must be created
    // with new and not used once it has ended.
    setAttribute(Qt::WA_DeleteOnClose);
    // Fills the stacked widget and the button group, so both must exist by now.
    display();
}

SelectSpeciesDialog::~SelectSpeciesDialog() = default;

void SelectSpeciesDialog::InitDialog()
{
    m_cancelText = tr("取 消 检 测");
    m_upText = tr("上 一 页");
    m_downText = tr("下 一 页");
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const std::pair<VXLPushButton*, QString> buttons[] = {{pushButton_Cancel, m_cancelText},
                                                          {pushButton_left, m_upText},
                                                          {pushButton_right, m_downText}};
    for (const auto& [button, caption] : buttons) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setText(caption);
        button->setFont(font, false);
    }
}

// Full pages and last pages of five use three rows at 0, 47 and 94. A last page with fewer buttons
// is centred: with n = 7, button 6 stands alone at (125, 23); with n = 10, button 9 has j = 3 and
// k = 4 and sits at (243, 70).
QPoint SelectSpeciesDialog::buttonPosition(int i, int n)
{
    const int j = i % SPECIES_PER_PAGE;
    const int k = n % SPECIES_PER_PAGE;
    const bool lastPage = i / SPECIES_PER_PAGE == (n - 1) / SPECIES_PER_PAGE;
    const int x = PUSHBUTTON_GEOMETRY_X0 + PUSHBUTTON_GEOMETRY_INDEX_X * (j % 2);
    if (lastPage && k == 1)
        return {PUSHBUTTON_GEOMETRY_CENTER_X, PUSHBUTTON_GEOMETRY_CENTER_Y};
    if (lastPage && k == 2)
        return {x, PUSHBUTTON_GEOMETRY_Y1};
    if (lastPage && (k == 3 || k == 4))
        return {x, PUSHBUTTON_GEOMETRY_Y1 + PUSHBUTTON_GEOMETRY_INDEX_Y * (j / 2)};
    return {x, PUSHBUTTON_GEOMETRY_Y0 + PUSHBUTTON_GEOMETRY_INDEX_Y * (j / 2)};
}

void SelectSpeciesDialog::display()
{
    m_species = ReferenceRangeInterface::Instance()->getSpecies();
    const int n = m_species.size();
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    QWidget* page = nullptr;
    for (int i = 0; i < n; ++i) {
        // True for i = 0, so a page exists before the first button is created. The stacked widget
        // takes ownership of it.
        if (i % SPECIES_PER_PAGE == 0) {
            page = new QWidget;
            page->setObjectName(QStringLiteral("page"));
            stackedWidget->addWidget(page);
        }
        auto* button = new VXLPushButton(page);
        button->setPicName(QStringLiteral(":/images_43/button"));
        // With eight species, button 0 shows entry 7 and button 7 shows entry 0.
        button->setText(ReferenceRangeInterface::getSpeciesShowName(m_species.at(n - 1 - i)));
        button->setFont(font, false);
        button->move(buttonPosition(i, n));
        m_group->addButton(button, i);
        connect(button, &VXLPushButton::clicked, this, [this, i] { buttonClicked(i); });
    }
    stackedWidget->setCurrentIndex(0);
}

void SelectSpeciesDialog::buttonClicked(int index)
{
    // Undoes the mirroring of display(), and writes the key before accept() hands control back to
    // the caller.
    m_patient.setSpecies(m_species.at(m_species.size() - 1 - index));
    accept();
}

void SelectSpeciesDialog::pageup()
{
    if (stackedWidget->currentIndex() >= 1)
        stackedWidget->setCurrentIndex(stackedWidget->currentIndex() - 1);
}

void SelectSpeciesDialog::pagenext()
{
    // On an empty stack both sides are -1, so nothing moves.
    if (stackedWidget->currentIndex() < stackedWidget->count() - 1)
        stackedWidget->setCurrentIndex(stackedWidget->currentIndex() + 1);
}

void SelectSpeciesDialog::paintEvent(QPaintEvent* event)
{
    const int current = stackedWidget->currentIndex();
    const int last = stackedWidget->count() - 1;
    // Up to six species fit on one page and both buttons stay hidden. With seven, the first page
    // shows only the right button and the second only the left.
    const bool paged = m_species.size() > SPECIES_PER_PAGE;
    pushButton_left->setVisible(paged && current > 0);
    pushButton_right->setVisible(paged && current < last);
    BaseStyleDialog::paintEvent(event);
}
