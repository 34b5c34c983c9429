#pragma once
// Profile settings in place of the Windows registry. Two hives, as the
// registry's HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE:
//   user     $XDG_CONFIG_HOME/Kelvaro/Trabecon.conf (~/.config when unset)
//   machine  Trabecon.conf in the program's folder when that file exists,
//            otherwise /etc/xdg/Kelvaro/Trabecon.conf
// When TRABECON_CONFIG_DIR is set (tests set it), the hives are
// $TRABECON_CONFIG_DIR/user/Trabecon.conf and …/machine/Trabecon.conf.
//
// Keys keep their registry paths ("Software\Kelvaro\Trabecon6\6.0\Material")
// and value names; like the registry, key paths and value names match without
// regard to ASCII case. A hive file is readable text:
//   [Software\Kelvaro\Trabecon6\6.0\Material]
//   NormClass=sz:DIN 18800
//   ShowDesignSPG=dword:1
// (types sz, expand_sz, dword, hex; \\, \n, \r, \t escapes in text; the
// unnamed default value is written '@'). Every operation reads the file
// afresh (indexed by key path, so a large file costs linear time) and every
// change rewrites it through a temporary file renamed over the old one
// (CSafeSave: a linked hive stays linked, its permissions are kept). A write
// fails with ERROR_ACCESS_DENIED where the file cannot be written, as a
// machine write by an ordinary user does; a hive that is read-only for
// everyone is not written by anyone.

#include <string>
#include <vector>

#include "platform/core/String.h"
#include "platform/core/Types.h"

enum class ProfileHive
{
    User,    // HKEY_CURRENT_USER
    Machine, // HKEY_LOCAL_MACHINE
};

// Value types with the registry's numbers.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

// Result codes with the system's numbers.
inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_DATA = 13;
inline constexpr LONG ERROR_MORE_DATA = 234;

// The file that holds `hive`.
std::string GetProfileFile(ProfileHive hive);

// True when the key exists in `hive` (also when only a subkey was created).
bool ProfileKeyExists(ProfileHive hive, const char* path);

// An open key, closed when the object goes away. All functions return
// ERROR_SUCCESS or the failure's code; a failed call changes nothing.
class CProfileKey
{
public:
    CProfileKey() = default;

    // Opens an existing key (ERROR_FILE_NOT_FOUND otherwise). With
    // `forWriting` the open fails with ERROR_ACCESS_DENIED when the hive
    // cannot be written, as a read-write open of a machine key fails for an
    // ordinary user.
    LONG Open(ProfileHive hive, const char* path, bool forWriting = false);
    // Opens the key, creating it and its parents when absent.
    LONG Create(ProfileHive hive, const char* path);
    void Close() { m_open = false; }
    bool IsOpen() const { return m_open; }
    const std::string& GetPath() const { return m_path; }

    // Type of a value (REG_NONE and ERROR_FILE_NOT_FOUND when absent).
    LONG QueryValueType(const char* name, DWORD& type) const;
    // REG_SZ and REG_EXPAND_SZ (returned unexpanded); another type gives
    // ERROR_INVALID_DATA. With `maxChars` > 0 (a buffer of that many
    // characters including the terminating NUL) a longer text gives
    // ERROR_MORE_DATA and leaves `value` unchanged.
    LONG QueryStringValue(const char* name, CString& value, int maxChars = 0) const;
    LONG QueryDWORDValue(const char* name, DWORD& value) const;
    LONG QueryBinaryValue(const char* name, std::vector<BYTE>& value) const;

    // A null text is refused with ERROR_INVALID_DATA, as by the system.
    LONG SetStringValue(const char* name, const char* value, DWORD type = REG_SZ);
    LONG SetDWORDValue(const char* name, DWORD value);
    LONG SetBinaryValue(const char* name, const std::vector<BYTE>& value);
    LONG DeleteValue(const char* name);
    // Deletes the subkey `subKey` (relative to this key) with everything below it.
    LONG RecurseDeleteKey(const char* subKey);

    // Names of the values and of the direct subkeys.
    std::vector<std::string> GetValueNames() const;
    std::vector<std::string> GetSubKeyNames() const;

private:
    ProfileHive m_hive = ProfileHive::User;
    std::string m_path;
    bool m_open = false;
};

// Convenience for the common pattern "create the key and write one string";
// returns the system code (ERROR_SUCCESS, ERROR_INVALID_DATA for a null text,
// ERROR_ACCESS_DENIED when the hive cannot be written).
LONG WriteProfileStringValue(ProfileHive hive, const char* path, const char* name, const char* value);
// Reads a string value; `fallback` when the key or value is missing or not a string.
CString ReadProfileStringValue(ProfileHive hive, const char* path, const char* name, const char* fallback = "");
// Reads a DWORD value; `fallback` when missing or of another type.
DWORD ReadProfileDWORDValue(ProfileHive hive, const char* path, const char* name, DWORD fallback = 0);
