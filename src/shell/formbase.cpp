/*
 * Paints the look's background at construction and again on each restyle.
 */
#include "shell/formbase.h"

#include "shell/stylebackground.h"

CFormBase::CFormBase(FormHost &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    PaintStyleBackground(this);
}

void CFormBase::restyle()
{
    PaintStyleBackground(this);
}
