#pragma once
// Base of the framework-style exceptions (archive, file, invalid argument,
// memory). They are thrown and caught by value or by reference, never by
// pointer, and each can describe itself for a message box.

#include <string>

class CException
{
public:
    virtual ~CException() = default;
    // Text for the user; the default names the exception's kind.
    virtual std::string GetErrorMessage() const = 0;
};

// Thrown by the checked accessors of the collections and of other
// framework-style classes when an argument (usually an index) is invalid.
// Thrown before anything has changed.
class CInvalidArgException : public CException
{
public:
    std::string GetErrorMessage() const override { return "Invalid argument."; }
};

// Thrown when a collection cannot grow.
class CMemoryException : public CException
{
public:
    std::string GetErrorMessage() const override { return "Out of memory."; }
};

[[noreturn]] inline void AfxThrowInvalidArgException() { throw CInvalidArgException(); }
[[noreturn]] inline void AfxThrowMemoryException() { throw CMemoryException(); }
