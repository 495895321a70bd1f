#include "mainwindow.h"

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    resize(480, 272);
}

void MainWindow::setTranslator(QTranslator*) {}

void MainWindow::setLanguage(int) {}

void MainWindow::translateLanguage() {}

void MainWindow::MWinit() {}
