#pragma once
// The legend text view: records, start-up, layout, drawing, scrolling,
// links and plain text.

#include "legend/LegendDrawRow.h"
#include "legend/LegendExport.h"
#include "legend/LegendLayout.h"
#include "legend/LegendLinks.h"
#include "legend/LegendModule.h"
#include "legend/LegendPaint.h"
#include "legend/LegendTypes.h"
#include "legend/LegendView.h"
