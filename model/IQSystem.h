#pragma once
// The structure as the model objects see it. The structure container
// implements the whole interface; this declaration holds the part the model
// objects rely on: the change notification every setter of a model object
// calls on its owner. It renews the model stamp and the stamps of all load
// cases, so that every result computed before becomes out of date.

class IQSystem
{
public:
    virtual ~IQSystem() = default;

    virtual void SetModified() = 0;
};
