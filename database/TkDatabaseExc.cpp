/*
 * Turns the exception's code into its message text: codes 0 to 11 index a table whose order must
 * follow the enum, and any other code gets a generic line naming the number.
 */
#include "database/TkDatabaseExc.h"

CString CTkDatabaseExc::GetErrorMessage() const
{
    static const char* const texts[] = {
        "RegKey for Database not found\n",
        "Database not found\n",
        "Fatal Error in Database\n",
        "Wrong Database\n",
        "Could not Bind Recordset\n",
        "Recordset not found\n",
        "Recordset is empty\n",
        "Recordset is End of File\n",
        "Recordset is Begin of File\n",
        "Recordset ID is invalid\n",
        "Cannot edit Recordset\n",
        "Recordset already exists\n",
    };
    // Rejects negative and too-large codes before indexing, so code 12 or -1 falls through to the
    // formatted text.
    if (m_nCode >= 0 && m_nCode < static_cast<int>(sizeof texts / sizeof texts[0]))
        return CString(texts[m_nCode]);
    CString text;
    text.Format("No Message vor Error %i\n", m_nCode);
    return text;
}
