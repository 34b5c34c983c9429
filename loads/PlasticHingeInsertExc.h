#pragma once
// Raised by the plastic hinge insertion of the structure when the position
// it is asked for lies outside its member. The user has seen the diagnostic
// by then; the calculation that asked ends with an error.

#include "platform/core/Exception.h"

#include <string>
#include <utility>

class CPlasticHingeInsertExc : public CException
{
public:
    explicit CPlasticHingeInsertExc(std::string text) : m_text(std::move(text)) {}
    std::string GetErrorMessage() const override { return m_text; }

private:
    std::string m_text;
};
