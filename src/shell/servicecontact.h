#pragma once

#include <QCoreApplication>
#include <QString>

// Whom the operator is to contact about a fault: in Chinese the maker's
// WeChat service account (machine type 0, the maker's own brand) or the
// local dealer; in other languages the local dealer and, for the maker's
// brand, its service e-mail address (a setting) on a second line.
class ServiceContact
{
    Q_DECLARE_TR_FUNCTIONS(ServiceContact)

public:
    // The first contact line and the second one (empty when there is none).
    static QString firstLine(int language, int machineType);
    static QString secondLine(int language, int machineType, const QString& mail);
    // The same for the interface language, the machine type and the mail
    // address of the settings.
    static QString firstLine();
    static QString secondLine();
};
