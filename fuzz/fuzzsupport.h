#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>

// What every harness shares: a Qt application, a host-mode root in a
// temporary folder of its own (so that nothing a parser does reaches the
// host: system commands are recorded, files land under that root), the
// fastest instrument clock, and no log output. A broken property aborts
// with its text, which libFuzzer reports with the input that broke it.
namespace FuzzSupport {

void setUp();
// The temporary root (SystemPaths::root()).
QString root();
[[noreturn]] void fail(const char* what, const char* file, int line);

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A folder beside the installation folder that no peer may reach: it holds
// a secret, and links inside the installation folder lead to it (the folder
// itself, the secret, a file not yet there). A kernel watch sees every open,
// read, change or new entry in it.
class Outside
{
public:
    static constexpr char kSecret[] = "outside-secret-5e21c9";
    Outside();
    ~Outside();
    Outside(const Outside&) = delete;
    Outside& operator=(const Outside&) = delete;
    // True when nothing reached the folder since the last call.
    bool untouched();
    // True when the folder was left alone, or when it was not once more as
    // `again` repeats the input: a touch the same input does not repeat came
    // from another process on the host (a search through the temporary
    // folders, say).
    bool untouchedBy(const std::function<void()>& again);

private:
    int m_fd = -1;
};

// What a folder held when taken, entry by entry (kind, size, time, link
// target, contents): a harness sees what one input changed in it and puts
// the folder back, so that every input starts from the same files without
// the cost of a new root. A kernel watch on each of its folders tells when
// there is anything to compare, so a quiet input costs one read.
class FolderState
{
public:
    explicit FolderState(const QString& folder);
    ~FolderState();
    FolderState(const FolderState&) = delete;
    FolderState& operator=(const FolderState&) = delete;
    // The entries added, removed or changed since taken, relative to the folder.
    QStringList changes();
    // Removes what came, writes back what changed or went.
    void restore();

private:
    struct Entry
    {
        char kind = 0; // 'f' file, 'd' folder, 'l' link
        qint64 size = 0;
        qint64 modified = 0;
        quint64 inode = 0;
        QByteArray contents; // a file's bytes, a link's target
        bool operator==(const Entry& other) const;
    };
    static QHash<QString, Entry> read(const QString& folder, bool withContents);
    void watch();
    QString m_folder;
    QHash<QString, Entry> m_entries;
    int m_fd = -1;
    bool m_stirred = false;
};

} // namespace FuzzSupport

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            FuzzSupport::fail(#condition, __FILE__, __LINE__);                                     \
    } while (false)

#define FUZZ_SETUP                                                                                 \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                                             \
    {                                                                                              \
        FuzzSupport::setUp();                                                                      \
        return 0;                                                                                  \
    }
