#pragma once

#include <QHash>
#include <QPair>
#include <QString>

// Reads the update description "version.xml": under an element named by
// the section tag, its first child named by the node name, the first
// element whose "key" attribute matches gives the "value" attribute.
//
// The file comes from the download server over plain HTTP, so it is read
// once, at the reader's first look-up, into a small record that every
// look-up of the reader answers from; a file larger or deeper than any
// description is refused whole. A caller that wants the file as it is now
// makes a new reader.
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

    // Forgets the record: the next look-up reads the file again.
    void freeLocalVariable();
    // Empty when the file cannot be read or parsed or nothing matches; of
    // several matching section elements the last one wins.
    QString getValue(const QString& tag, const QString& node, const QString& key);

private:
    void load();

    QString m_path;
    bool m_loaded = false;
    // (tag, node, key) -> (the section's place in document order, value).
    QHash<QString, QPair<int, QString>> m_record;
};
