#include "document/PrintOptions.h"

#include "database/TkDatabase.h"
#include "platform/core/Profile.h"

CPrintOptions::CPrintOptions()
{
    // The print language follows the application's, whatever it is; an
    // empty setting leaves it empty.
    m_strLanguage = "Deutsch";
    m_strLanguage = ReadApplicationLanguage();
    m_strHeadText = ReadHeadText();
}

CString CPrintOptions::ReadApplicationLanguage()
{
    return ReadProfileStringValue(ProfileHive::User, CTkDatabase::kSettingsKey, CTkDatabase::kLanguageValue);
}

CString CPrintOptions::ReadHeadText()
{
    // The key is opened, never created; the text is taken only when it is a
    // string that fits the buffer with its terminating zero.
    CProfileKey key;
    if (key.Open(ProfileHive::User, kHeadTextKey) != ERROR_SUCCESS)
        return CString();
    DWORD type = REG_NONE;
    if (key.QueryValueType(kHeadTextValue, type) != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return CString();
    CString text;
    if (key.QueryStringValue(kHeadTextValue, text, kHeadTextBufferSize) != ERROR_SUCCESS)
        return CString();
    return text;
}

CString CPrintOptions::LoadCaseSelectionName(const CString& groupName, const CString& loadCaseName)
{
    return groupName + " / " + loadCaseName;
}

bool CPrintOptions::IsLoadCaseSelectionName(const CString& storedName, const CString& groupName,
                                            const CString& loadCaseName)
{
    return storedName == LoadCaseSelectionName(groupName, loadCaseName) ||
           storedName == groupName + "/" + loadCaseName;
}
