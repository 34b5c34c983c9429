/*
 * Writes all the bytes through CSafeSave in one call, and Commit runs only after Write returns.
 */
#include "design/common/ProtocolFile.h"

#include "platform/core/File.h"

void SaveProtocolFile(const CString& path, const std::string& bytes)
{
    CSafeSave save(path.GetString());
    save.GetFile().Write(bytes.data(), static_cast<UINT>(bytes.size()));
    save.Commit();
}
