/*
 * Checks that CTkDatabaseExc turns each error code into its message and keeps the code when
 * copied. Codes 0 to 11 map to fixed texts ending in a newline, and any other code gets a
 * formatted message naming the number.
 */
#include <gtest/gtest.h>

#include "database/TkDatabaseExc.h"

TEST(TkDatabaseExc, MessageOfEveryCode)
{
    const char* expected[] = {"RegKey for Database not found\n", "Database not found\n", "Fatal Error in Database\n",
                              "Wrong Database\n",                "Could not Bind Recordset\n", "Recordset not found\n",
                              "Recordset is empty\n",            "Recordset is End of File\n",
                              "Recordset is Begin of File\n",    "Recordset ID is invalid\n",
                              "Cannot edit Recordset\n",         "Recordset already exists\n"};
    // Twelve entries, indexed by code in order.
    for (int code = 0; code < 12; ++code)
        EXPECT_EQ(CTkDatabaseExc(code).GetErrorMessage(), expected[code]) << code;
}

TEST(TkDatabaseExc, CodesOutsideTheTableAreFormatted)
{
    // 12 is the first code past the table; negative codes take the same format.
    EXPECT_EQ(CTkDatabaseExc(12).GetErrorMessage(), "No Message vor Error 12\n");
    EXPECT_EQ(CTkDatabaseExc(-3).GetErrorMessage(), "No Message vor Error -3\n");
}

TEST(TkDatabaseExc, CopiesKeepTheCode)
{
    try
    {
        throw CTkDatabaseExc(5);
    }
    catch (const CTkDatabaseExc& e)
    {
        const CTkDatabaseExc copy(e);
        CTkDatabaseExc assigned(0);
        // Assignment overwrites the code 0 given at construction.
        assigned = e;
        EXPECT_EQ(copy.GetErrorCode(), 5);
        EXPECT_EQ(assigned.GetErrorCode(), 5);
    }
}
