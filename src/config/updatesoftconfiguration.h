#pragma once

#include <QHash>
#include <QPair>
#include <QString>

// Reads the update description "version.xml": under an element named by
// the section tag, its first child named by the node name, the first
// element whose "key" attribute matches gives the "value" attribute.
//
// Every look-up reads the file again, so an answer is always about the file
// as it is now (the update check replaces it while readers live). The file
// comes from the download server over plain HTTP: one larger or deeper than
// any description is refused whole.
class UpdateSoftConfiguration
{
public:
    static constexpr char kFileName[] = "./version.xml";
    // A description is a few KiB, four elements deep.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;
    static constexpr int kMaxDepth = 32;

    UpdateSoftConfiguration();
    // A description at another place (one that a package carries).
    explicit UpdateSoftConfiguration(const QString& path);
    ~UpdateSoftConfiguration();

    // Forgets what the last look-up read.
    void freeLocalVariable();
    // Empty when the file cannot be read or parsed or nothing matches; of
    // several matching section elements the last one wins.
    QString getValue(const QString& tag, const QString& node, const QString& key);
    // The same look-up in a description already read (a download's body).
    static QString valueIn(const QByteArray& bytes, const QString& tag, const QString& node,
                           const QString& key);

private:
    QString lookUp(const QByteArray& bytes, const QString& tag, const QString& node,
                   const QString& key);

    QString m_path;
    // What the last look-up read: (tag, node, key) -> (the section's place
    // in document order, value).
    QHash<QString, QPair<int, QString>> m_record;
};
