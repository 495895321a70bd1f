#pragma once

#include "factory/httpcommand.h"

#include <QObject>

// Folders of the control PC's files, relative to the working directory.
namespace ServiceFolders {
inline constexpr char UPLOADPATH[] = "./Service/Upload/";
inline constexpr char DOWNLOADPATH[] = "./Service/Download/";
inline constexpr char BACKUPPATH[] = "./Backup/";
} // namespace ServiceFolders

// "GetServicePath", "ControlFile", "GetFile" and "SendFile": the files a
// PC reads and writes in the working directory, the service folders'
// work and the installation of the packages it uploaded.
class HttpFilesHandler : public QObject
{
    Q_OBJECT

public:
    // Makes the upload and download folders when they are missing.
    explicit HttpFilesHandler(QObject* parent = nullptr);

    void registerIn(HttpCommandTable& table);

    static void ConfirmDir(const QString& path);
    // Folder work of the service folders (paths relative to the working
    // directory or absolute).
    static void ClearDir(const QString& path);
    static void CopyDir(const QString& source, const QString& target);
    static void MoveToBackup(const QString& source, const QString& target);

private:
    void handleGetServicePath(const HttpRequest& request, QReturn& reply);
    void handleControlFile(const HttpRequest& request, QReturn& reply);
    void handleGetFile(const HttpRequest& request, QReturn& reply);
    void handleSendFile(const HttpRequest& request, QReturn& reply);

    void slots_DeviceUpdate();
    void slots_GetLog();
    void slots_GetTmpdata();
    void slots_ClearUpload();
    void slots_ClearDownload();
};
