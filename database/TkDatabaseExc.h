#pragma once
// The exception of the material and cross-section database. It carries only
// an error code; whatever SQLite reported has been shown to the user before
// code 2 is thrown, so catchers decide only what to do next. Code 5 means
// "no such row or value" and lets a caller create or report the missing
// record; every other code is a failure of the database.

#include "platform/core/String.h"

class CTkDatabaseExc
{
public:
    enum
    {
        RegKeyNotFound = 0,
        DatabaseNotFound = 1,
        FatalError = 2,
        WrongDatabase = 3,
        CannotBind = 4,
        NotFound = 5,
        Empty = 6,
        EndOfFile = 7,
        BeginOfFile = 8,
        InvalidId = 9,
        CannotEdit = 10,
        AlreadyExists = 11
    };

    explicit CTkDatabaseExc(const int& code) : m_nCode(code) {}
    CTkDatabaseExc(const CTkDatabaseExc& other) = default;
    CTkDatabaseExc& operator=(const CTkDatabaseExc& other) = default;
    virtual ~CTkDatabaseExc() = default;

    int GetErrorCode() const { return m_nCode; }
    // The code's text with a trailing line break.
    CString GetErrorMessage() const;

private:
    int m_nCode;
};
