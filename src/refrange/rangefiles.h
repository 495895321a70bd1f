#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// The files of the reference-range store and the one way they are read and
// written: a whole compact JSON object, replaced atomically.
namespace RangeFiles {

inline const char kUserFile[] = "./referencerange.json";
inline const char kFactoryFile[] = "./referencerange_factory.json";
inline const char kBackupFile[] = "./speciesbackup.json";
inline const char kExtraSpeciesFile[] = "./newreferencerange.json";

// The absolute path of one of the files above.
QString path(const char* name);

// Reads a whole file; false when it cannot be opened for reading.
bool read(const QString& path, QByteArray* bytes);
// Reads a whole file opened for reading and writing, which creates an empty
// file when there is none (the species backup is read this way).
bool readCreating(const QString& path, QByteArray* bytes);
// Replaces the file's content through a temporary file and a rename, so
// that a failed write leaves the old content; false when anything failed.
bool write(const QString& path, const QByteArray& bytes);
// Flushes the file system after the last file of an operation.
void sync();

// Parses a tree: a JSON object, an empty text (an empty tree) or a
// top-level array (also an empty tree); false for any other text.
QVariantMap parse(const QByteArray& bytes, bool* ok);
// Parses a file read by readCreating(); false when it cannot be opened or
// parsed, and then an empty tree.
QVariantMap readTree(const QString& path, bool* ok = nullptr);
QByteArray serialize(const QVariantMap& tree);
bool writeTree(const QString& path, const QVariantMap& tree);

} // namespace RangeFiles
