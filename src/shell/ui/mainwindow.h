#pragma once

#include <QMainWindow>

class QTranslator;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    void setTranslator(QTranslator* translator);
    void setLanguage(int language);
    void translateLanguage();

public slots:
    void MWinit();
};
