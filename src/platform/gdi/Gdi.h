#pragma once
// The graphics calls: everything the program and the class library draw with.

#include "platform/gdi/Blits.h"
#include "platform/gdi/Colors.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DibExport.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/GdiStructs.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/Palettes.h"
#include "platform/gdi/Regions.h"
#include "platform/gdi/Shapes.h"
