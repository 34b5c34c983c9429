/*
 * Keeps the change notification in one place: SetValue and SetOptional store a value and call
 * NotifyModified, which reaches the owning structure only when one was given.
 */
#include "model/Material.h"

CMaterial::CMaterial(IQSystem* owner, int id, const CString& name, const CString& quality,
                     const CString& normClass, const CString& normName, double e, double g,
                     double alphaT, double gamma)
    : m_owner(owner), m_id(id), m_name(name), m_quality(quality), m_normClass(normClass),
      m_normName(normName), m_e(e), m_g(g), m_alphaT(alphaT), m_gamma(gamma)
{
}

void CMaterial::NotifyModified()
{
    if (m_owner)
        m_owner->SetModified();
}

void CMaterial::SetValue(double& field, double v)
{
    if (field == v)
        return;
    field = v;
    NotifyModified();
}

void CMaterial::SetOptional(Optional i, double v)
{
    // A first set notifies even when the value equals the stored 0.0, because the given flag
    // changes.
    if (m_has[i] && m_values[i] == v)
        return;
    m_values[i] = v;
    m_has[i] = true;
    NotifyModified();
}
