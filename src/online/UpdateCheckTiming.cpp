// The update check's timing and site for one build. The shipped programs
// wait minutes before they look; a test build of the saver compiles this unit
// with shorter delays so that a whole run can be watched end to end.
#include "COMMON/EncodedText.h"
#include "COMMON/InternetConnection.h"
#include "COMMON/SiteAddress.h"
#include "online/UpdateCheckPlan.h"

UpdateCheckPlan DefaultUpdateCheckPlan() {
  UpdateCheckPlan plan;
  plan.updateAddress = SiteAddress::UpdateFileAddress().Text();
#ifdef DRZ_UPDATE_FIRST_DELAY
  plan.firstDelay = DRZ_UPDATE_FIRST_DELAY;
  plan.firstDelaySpread = DRZ_UPDATE_FIRST_DELAY_SPREAD;
#endif
  plan.isConnected = SystemReportsConnection;
  return plan;
}
