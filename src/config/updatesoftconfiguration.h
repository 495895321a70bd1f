#pragma once

#include <QString>

#include <memory>

class QDomDocument;
class QFile;

// Reads one value at a time from the update description "version.xml":
// under an element named by the section tag, its first child named by the
// node name, the first element whose "key" attribute matches gives the
// "value" attribute. Every look-up reads the file again.
class UpdateSoftConfiguration
{
public:
    static constexpr char kFileName[] = "./version.xml";

    UpdateSoftConfiguration();
    // A description at another place (one that a package carries).
    explicit UpdateSoftConfiguration(const QString& path);
    ~UpdateSoftConfiguration();

    void freeLocalVariable();
    // Empty when the file cannot be read or parsed or nothing matches; of
    // several matching section elements the last one wins.
    QString getValue(const QString& tag, const QString& node, const QString& key);

private:
    QString m_path;
    std::unique_ptr<QFile> file;
    std::unique_ptr<QDomDocument> document;
};
