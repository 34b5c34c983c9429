#pragma once
// What a load needs of the load case that owns it: to be told of a change of
// one of its values before the value changes, so that every result of the
// load case becomes out of date. The load case implements it; a load keeps a
// plain pointer to its owner and never owns it.

class IQLoadOwner
{
public:
    virtual void SetModified() = 0;

protected:
    ~IQLoadOwner() = default;
};
