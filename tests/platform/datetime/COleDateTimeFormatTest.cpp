// Format, code by code. The first two tables hold the texts that the earlier, printf-based
// formatter wrote for the same values and formats: the direct writer must match them byte for
// byte. The codes added later are checked against the C library's strftime and, for the zone
// codes, against instants worked out by hand in zones given as POSIX TZ rules (no time zone
// database needed).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/datetime/COleDateTime.h"

namespace {

// The bars let each field of an expected text be matched to its code by position, so the rows must
// keep this order. The DATE 2 reads 1900, 00, 01, 01, then 001 for the day of the year, 1 for
// Monday, the four names and the %x date.
constexpr const char* kDateCodes = "%Y|%y|%m|%d|%j|%w|%B|%b|%A|%a|%x";
// With '#', numbers lose their leading zeros but keep at least one digit: in the year 100, 0100
// becomes 100 and the two-digit 00 becomes 0. Names and the composite %x do not change.
constexpr const char* kDateCodesNoPad = "%#Y|%#y|%#m|%#d|%#j|%#w|%#B|%#b|%#A|%#a|%#x";
// Midnight is 00 for %H but 12 with AM for %I, and noon is 12 with PM. %c is the %x date, a blank
// and the %X time.
constexpr const char* kClockCodes = "%H|%I|%M|%S|%p|%X|%c|%%";
// The '#' acts on %H, %I, %M and %S; the others stay as they are, and %#% still gives one percent
// sign.
constexpr const char* kClockCodesNoPad = "%#H|%#I|%#M|%#S|%#p|%#X|%#c|%#%";

struct ValueRow {
    // Days since 30 December 1899, with the time of day as the fraction. Below zero the fraction
    // still counts forward from midnight: -1.25 is 29 December 06:00, not 28 December 18:00.
    DATE value;
    // The four texts answer the four formats above in the same order; a code added to one of those
    // formats needs a new field in every row.
    const char* date;
    const char* dateNoPad;
    const char* clock;
    const char* clockNoPad;
};

// The ends of the range, the zero date and the days around it (negative DATEs), leap days, the
// hours where 12-hour clocks turn, every month, pseudo-random moments over the whole range, and
// raw DATEs that round to the next second or day.
constexpr ValueRow kValueRows[] = {
    {-657434, "0100|00|01|01|001|5|January|Jan|Friday|Fri|01/01/00",
     "100|0|1|1|1|5|January|Jan|Friday|Fri|01/01/00", "00|12|00|00|AM|00:00:00|01/01/00 00:00:00|%",
     "0|12|0|0|AM|00:00:00|01/01/00 00:00:00|%"},
    {2958465.999988426, "9999|99|12|31|365|5|December|Dec|Friday|Fri|12/31/99",
     "9999|99|12|31|365|5|December|Dec|Friday|Fri|12/31/99",
     "23|11|59|59|PM|23:59:59|12/31/99 23:59:59|%", "23|11|59|59|PM|23:59:59|12/31/99 23:59:59|%"},
    {0, "1899|99|12|30|364|6|December|Dec|Saturday|Sat|12/30/99",
     "1899|99|12|30|364|6|December|Dec|Saturday|Sat|12/30/99",
     "00|12|00|00|AM|00:00:00|12/30/99 00:00:00|%", "0|12|0|0|AM|00:00:00|12/30/99 00:00:00|%"},
    {0.5, "1899|99|12|30|364|6|December|Dec|Saturday|Sat|12/30/99",
     "1899|99|12|30|364|6|December|Dec|Saturday|Sat|12/30/99",
     "12|12|00|00|PM|12:00:00|12/30/99 12:00:00|%", "12|12|0|0|PM|12:00:00|12/30/99 12:00:00|%"},
    {-1.25, "1899|99|12|29|363|5|December|Dec|Friday|Fri|12/29/99",
     "1899|99|12|29|363|5|December|Dec|Friday|Fri|12/29/99",
     "06|06|00|00|AM|06:00:00|12/29/99 06:00:00|%", "6|6|0|0|AM|06:00:00|12/29/99 06:00:00|%"},
    {1.000011574074074, "1899|99|12|31|365|0|December|Dec|Sunday|Sun|12/31/99",
     "1899|99|12|31|365|0|December|Dec|Sunday|Sun|12/31/99",
     "00|12|00|01|AM|00:00:01|12/31/99 00:00:01|%", "0|12|0|1|AM|00:00:01|12/31/99 00:00:01|%"},
    {2, "1900|00|01|01|001|1|January|Jan|Monday|Mon|01/01/00",
     "1900|0|1|1|1|1|January|Jan|Monday|Mon|01/01/00",
     "00|12|00|00|AM|00:00:00|01/01/00 00:00:00|%", "0|12|0|0|AM|00:00:00|01/01/00 00:00:00|%"},
    {61.542384259259258, "1900|00|03|01|060|4|March|Mar|Thursday|Thu|03/01/00",
     "1900|0|3|1|60|4|March|Mar|Thursday|Thu|03/01/00",
     "13|01|01|02|PM|13:01:02|03/01/00 13:01:02|%", "13|1|1|2|PM|13:01:02|03/01/00 13:01:02|%"},
    {36585.499988425923, "2000|00|02|29|060|2|February|Feb|Tuesday|Tue|02/29/00",
     "2000|0|2|29|60|2|February|Feb|Tuesday|Tue|02/29/00",
     "11|11|59|59|AM|11:59:59|02/29/00 11:59:59|%", "11|11|59|59|AM|11:59:59|02/29/00 11:59:59|%"},
    {36891.958333333336, "2000|00|12|31|366|0|December|Dec|Sunday|Sun|12/31/00",
     "2000|0|12|31|366|0|December|Dec|Sunday|Sun|12/31/00",
     "23|11|00|00|PM|23:00:00|12/31/00 23:00:00|%", "23|11|0|0|PM|23:00:00|12/31/00 23:00:00|%"},
    {38352.041666666664, "2004|04|12|31|366|5|December|Dec|Friday|Fri|12/31/04",
     "2004|4|12|31|366|5|December|Dec|Friday|Fri|12/31/04",
     "01|01|00|00|AM|01:00:00|12/31/04 01:00:00|%", "1|1|0|0|AM|01:00:00|12/31/04 01:00:00|%"},
    {37626.020914351851, "2003|03|01|05|005|0|January|Jan|Sunday|Sun|01/05/03",
     "2003|3|1|5|5|0|January|Jan|Sunday|Sun|01/05/03",
     "00|12|30|07|AM|00:30:07|01/05/03 00:30:07|%", "0|12|30|7|AM|00:30:07|01/05/03 00:30:07|%"},
    {37608.62777777778, "2002|02|12|18|352|3|December|Dec|Wednesday|Wed|12/18/02",
     "2002|2|12|18|352|3|December|Dec|Wednesday|Wed|12/18/02",
     "15|03|04|00|PM|15:04:00|12/18/02 15:04:00|%", "15|3|4|0|PM|15:04:00|12/18/02 15:04:00|%"},
    {37626.5, "2003|03|01|05|005|0|January|Jan|Sunday|Sun|01/05/03",
     "2003|3|1|5|5|0|January|Jan|Sunday|Sun|01/05/03",
     "12|12|00|00|PM|12:00:00|01/05/03 12:00:00|%", "12|12|0|0|PM|12:00:00|01/05/03 12:00:00|%"},
    {46380.381354166668, "2026|26|12|24|358|4|December|Dec|Thursday|Thu|12/24/26",
     "2026|26|12|24|358|4|December|Dec|Thursday|Thu|12/24/26",
     "09|09|09|09|AM|09:09:09|12/24/26 09:09:09|%", "9|9|9|9|AM|09:09:09|12/24/26 09:09:09|%"},
    {46089.104166666664, "2026|26|03|08|067|0|March|Mar|Sunday|Sun|03/08/26",
     "2026|26|3|8|67|0|March|Mar|Sunday|Sun|03/08/26",
     "02|02|30|00|AM|02:30:00|03/08/26 02:30:00|%", "2|2|30|0|AM|02:30:00|03/08/26 02:30:00|%"},
    {46327.0625, "2026|26|11|01|305|0|November|Nov|Sunday|Sun|11/01/26",
     "2026|26|11|1|305|0|November|Nov|Sunday|Sun|11/01/26",
     "01|01|30|00|AM|01:30:00|11/01/26 01:30:00|%", "1|1|30|0|AM|01:30:00|11/01/26 01:30:00|%"},
    {25569, "1970|70|01|01|001|4|January|Jan|Thursday|Thu|01/01/70",
     "1970|70|1|1|1|4|January|Jan|Thursday|Thu|01/01/70",
     "00|12|00|00|AM|00:00:00|01/01/70 00:00:00|%", "0|12|0|0|AM|00:00:00|01/01/70 00:00:00|%"},
    {25568.999988425927, "1969|69|12|31|365|3|December|Dec|Wednesday|Wed|12/31/69",
     "1969|69|12|31|365|3|December|Dec|Wednesday|Wed|12/31/69",
     "23|11|59|59|PM|23:59:59|12/31/69 23:59:59|%", "23|11|59|59|PM|23:59:59|12/31/69 23:59:59|%"},
    {50424.134814814817, "2038|38|01|19|019|2|January|Jan|Tuesday|Tue|01/19/38",
     "2038|38|1|19|19|2|January|Jan|Tuesday|Tue|01/19/38",
     "03|03|14|08|AM|03:14:08|01/19/38 03:14:08|%", "3|3|14|8|AM|03:14:08|01/19/38 03:14:08|%"},
    {-328830.38135416666, "0999|99|09|09|252|1|September|Sep|Monday|Mon|09/09/99",
     "999|99|9|9|252|1|September|Sep|Monday|Mon|09/09/99",
     "09|09|09|09|AM|09:09:09|09/09/99 09:09:09|%", "9|9|9|9|AM|09:09:09|09/09/99 09:09:09|%"},
    {-328434.42372685188, "1000|00|10|10|283|5|October|Oct|Friday|Fri|10/10/00",
     "1000|0|10|10|283|5|October|Oct|Friday|Fri|10/10/00",
     "10|10|10|10|AM|10:10:10|10/10/00 10:10:10|%", "10|10|10|10|AM|10:10:10|10/10/00 10:10:10|%"},
    {-115863.94826388889, "1582|82|10|10|283|0|October|Oct|Sunday|Sun|10/10/82",
     "1582|82|10|10|283|0|October|Oct|Sunday|Sun|10/10/82",
     "22|10|45|30|PM|22:45:30|10/10/82 22:45:30|%", "22|10|45|30|PM|22:45:30|10/10/82 22:45:30|%"},
    {36899.046574074076, "2001|01|01|08|008|1|January|Jan|Monday|Mon|01/08/01",
     "2001|1|1|8|8|1|January|Jan|Monday|Mon|01/08/01",
     "01|01|07|04|AM|01:07:04|01/08/01 01:07:04|%", "1|1|7|4|AM|01:07:04|01/08/01 01:07:04|%"},
    {36931.132731481484, "2001|01|02|09|040|5|February|Feb|Friday|Fri|02/09/01",
     "2001|1|2|9|40|5|February|Feb|Friday|Fri|02/09/01",
     "03|03|11|08|AM|03:11:08|02/09/01 03:11:08|%", "3|3|11|8|AM|03:11:08|02/09/01 03:11:08|%"},
    {36960.218888888892, "2001|01|03|10|069|6|March|Mar|Saturday|Sat|03/10/01",
     "2001|1|3|10|69|6|March|Mar|Saturday|Sat|03/10/01",
     "05|05|15|12|AM|05:15:12|03/10/01 05:15:12|%", "5|5|15|12|AM|05:15:12|03/10/01 05:15:12|%"},
    {36992.305046296293, "2001|01|04|11|101|3|April|Apr|Wednesday|Wed|04/11/01",
     "2001|1|4|11|101|3|April|Apr|Wednesday|Wed|04/11/01",
     "07|07|19|16|AM|07:19:16|04/11/01 07:19:16|%", "7|7|19|16|AM|07:19:16|04/11/01 07:19:16|%"},
    {37023.391203703701, "2001|01|05|12|132|6|May|May|Saturday|Sat|05/12/01",
     "2001|1|5|12|132|6|May|May|Saturday|Sat|05/12/01",
     "09|09|23|20|AM|09:23:20|05/12/01 09:23:20|%", "9|9|23|20|AM|09:23:20|05/12/01 09:23:20|%"},
    {37055.477361111109, "2001|01|06|13|164|3|June|Jun|Wednesday|Wed|06/13/01",
     "2001|1|6|13|164|3|June|Jun|Wednesday|Wed|06/13/01",
     "11|11|27|24|AM|11:27:24|06/13/01 11:27:24|%", "11|11|27|24|AM|11:27:24|06/13/01 11:27:24|%"},
    {37086.563518518517, "2001|01|07|14|195|6|July|Jul|Saturday|Sat|07/14/01",
     "2001|1|7|14|195|6|July|Jul|Saturday|Sat|07/14/01",
     "13|01|31|28|PM|13:31:28|07/14/01 13:31:28|%", "13|1|31|28|PM|13:31:28|07/14/01 13:31:28|%"},
    {37118.649675925924, "2001|01|08|15|227|3|August|Aug|Wednesday|Wed|08/15/01",
     "2001|1|8|15|227|3|August|Aug|Wednesday|Wed|08/15/01",
     "15|03|35|32|PM|15:35:32|08/15/01 15:35:32|%", "15|3|35|32|PM|15:35:32|08/15/01 15:35:32|%"},
    {37150.735833333332, "2001|01|09|16|259|0|September|Sep|Sunday|Sun|09/16/01",
     "2001|1|9|16|259|0|September|Sep|Sunday|Sun|09/16/01",
     "17|05|39|36|PM|17:39:36|09/16/01 17:39:36|%", "17|5|39|36|PM|17:39:36|09/16/01 17:39:36|%"},
    {37181.82199074074, "2001|01|10|17|290|3|October|Oct|Wednesday|Wed|10/17/01",
     "2001|1|10|17|290|3|October|Oct|Wednesday|Wed|10/17/01",
     "19|07|43|40|PM|19:43:40|10/17/01 19:43:40|%", "19|7|43|40|PM|19:43:40|10/17/01 19:43:40|%"},
    {37213.908148148148, "2001|01|11|18|322|0|November|Nov|Sunday|Sun|11/18/01",
     "2001|1|11|18|322|0|November|Nov|Sunday|Sun|11/18/01",
     "21|09|47|44|PM|21:47:44|11/18/01 21:47:44|%", "21|9|47|44|PM|21:47:44|11/18/01 21:47:44|%"},
    {37244.994305555556, "2001|01|12|19|353|3|December|Dec|Wednesday|Wed|12/19/01",
     "2001|1|12|19|353|3|December|Dec|Wednesday|Wed|12/19/01",
     "23|11|51|48|PM|23:51:48|12/19/01 23:51:48|%", "23|11|51|48|PM|23:51:48|12/19/01 23:51:48|%"},
    {1910798.2650115741, "7131|31|08|02|214|0|August|Aug|Sunday|Sun|08/02/31",
     "7131|31|8|2|214|0|August|Aug|Sunday|Sun|08/02/31",
     "06|06|21|37|AM|06:21:37|08/02/31 06:21:37|%", "6|6|21|37|AM|06:21:37|08/02/31 06:21:37|%"},
    {-213076.00201388888, "1316|16|08|12|225|3|August|Aug|Wednesday|Wed|08/12/16",
     "1316|16|8|12|225|3|August|Aug|Wednesday|Wed|08/12/16",
     "00|12|02|54|AM|00:02:54|08/12/16 00:02:54|%", "0|12|2|54|AM|00:02:54|08/12/16 00:02:54|%"},
    {1442603.5679513889, "5849|49|09|16|259|0|September|Sep|Sunday|Sun|09/16/49",
     "5849|49|9|16|259|0|September|Sep|Sunday|Sun|09/16/49",
     "13|01|37|51|PM|13:37:51|09/16/49 13:37:51|%", "13|1|37|51|PM|13:37:51|09/16/49 13:37:51|%"},
    {791417.89708333334, "4066|66|10|27|300|3|October|Oct|Wednesday|Wed|10/27/66",
     "4066|66|10|27|300|3|October|Oct|Wednesday|Wed|10/27/66",
     "21|09|31|48|PM|21:31:48|10/27/66 21:31:48|%", "21|9|31|48|PM|21:31:48|10/27/66 21:31:48|%"},
    {1307424.0044097223, "5479|79|08|08|220|5|August|Aug|Friday|Fri|08/08/79",
     "5479|79|8|8|220|5|August|Aug|Friday|Fri|08/08/79",
     "00|12|06|21|AM|00:06:21|08/08/79 00:06:21|%", "0|12|6|21|AM|00:06:21|08/08/79 00:06:21|%"},
    {257475.54567129631, "2604|04|12|09|344|0|December|Dec|Sunday|Sun|12/09/04",
     "2604|4|12|9|344|0|December|Dec|Sunday|Sun|12/09/04",
     "13|01|05|46|PM|13:05:46|12/09/04 13:05:46|%", "13|1|5|46|PM|13:05:46|12/09/04 13:05:46|%"},
    {1994619.8721643519, "7361|61|01|28|028|3|January|Jan|Wednesday|Wed|01/28/61",
     "7361|61|1|28|28|3|January|Jan|Wednesday|Wed|01/28/61",
     "20|08|55|55|PM|20:55:55|01/28/61 20:55:55|%", "20|8|55|55|PM|20:55:55|01/28/61 20:55:55|%"},
    {2671659.618888889, "9214|14|10|01|274|3|October|Oct|Wednesday|Wed|10/01/14",
     "9214|14|10|1|274|3|October|Oct|Wednesday|Wed|10/01/14",
     "14|02|51|12|PM|14:51:12|10/01/14 14:51:12|%", "14|2|51|12|PM|14:51:12|10/01/14 14:51:12|%"},
    {-17623.824548611112, "1851|51|09|30|273|2|September|Sep|Tuesday|Tue|09/30/51",
     "1851|51|9|30|273|2|September|Sep|Tuesday|Tue|09/30/51",
     "19|07|47|21|PM|19:47:21|09/30/51 19:47:21|%", "19|7|47|21|PM|19:47:21|09/30/51 19:47:21|%"},
    {854964.30636574072, "4240|40|10|22|296|4|October|Oct|Thursday|Thu|10/22/40",
     "4240|40|10|22|296|4|October|Oct|Thursday|Thu|10/22/40",
     "07|07|21|10|AM|07:21:10|10/22/40 07:21:10|%", "7|7|21|10|AM|07:21:10|10/22/40 07:21:10|%"},
    {549910.34896990738, "3405|05|08|07|219|3|August|Aug|Wednesday|Wed|08/07/05",
     "3405|5|8|7|219|3|August|Aug|Wednesday|Wed|08/07/05",
     "08|08|22|31|AM|08:22:31|08/07/05 08:22:31|%", "8|8|22|31|AM|08:22:31|08/07/05 08:22:31|%"},
    {2360244.9962499999, "8362|62|02|15|046|4|February|Feb|Thursday|Thu|02/15/62",
     "8362|62|2|15|46|4|February|Feb|Thursday|Thu|02/15/62",
     "23|11|54|36|PM|23:54:36|02/15/62 23:54:36|%", "23|11|54|36|PM|23:54:36|02/15/62 23:54:36|%"},
    {1614130.6883912038, "6319|19|05|03|123|6|May|May|Saturday|Sat|05/03/19",
     "6319|19|5|3|123|6|May|May|Saturday|Sat|05/03/19",
     "16|04|31|17|PM|16:31:17|05/03/19 16:31:17|%", "16|4|31|17|PM|16:31:17|05/03/19 16:31:17|%"},
    {1307869.3537268518, "5480|80|10|26|300|2|October|Oct|Tuesday|Tue|10/26/80",
     "5480|80|10|26|300|2|October|Oct|Tuesday|Tue|10/26/80",
     "08|08|29|22|AM|08:29:22|10/26/80 08:29:22|%", "8|8|29|22|AM|08:29:22|10/26/80 08:29:22|%"},
    {1598822.8205902777, "6277|77|06|03|154|0|June|Jun|Sunday|Sun|06/03/77",
     "6277|77|6|3|154|0|June|Jun|Sunday|Sun|06/03/77",
     "19|07|41|39|PM|19:41:39|06/03/77 19:41:39|%", "19|7|41|39|PM|19:41:39|06/03/77 19:41:39|%"},
    {-498818.83212962962, "0534|34|04|12|102|1|April|Apr|Monday|Mon|04/12/34",
     "534|34|4|12|102|1|April|Apr|Monday|Mon|04/12/34",
     "19|07|58|16|PM|19:58:16|04/12/34 19:58:16|%", "19|7|58|16|PM|19:58:16|04/12/34 19:58:16|%"},
    {2074558.484826389, "7579|79|12|11|345|2|December|Dec|Tuesday|Tue|12/11/79",
     "7579|79|12|11|345|2|December|Dec|Tuesday|Tue|12/11/79",
     "11|11|38|09|AM|11:38:09|12/11/79 11:38:09|%", "11|11|38|9|AM|11:38:09|12/11/79 11:38:09|%"},
    {-576841.19145833328, "0320|20|08|29|242|0|August|Aug|Sunday|Sun|08/29/20",
     "320|20|8|29|242|0|August|Aug|Sunday|Sun|08/29/20",
     "04|04|35|42|AM|04:35:42|08/29/20 04:35:42|%", "4|4|35|42|AM|04:35:42|08/29/20 04:35:42|%"},
    {2094136.1640625, "7633|33|07|18|199|1|July|Jul|Monday|Mon|07/18/33",
     "7633|33|7|18|199|1|July|Jul|Monday|Mon|07/18/33",
     "03|03|56|15|AM|03:56:15|07/18/33 03:56:15|%", "3|3|56|15|AM|03:56:15|07/18/33 03:56:15|%"},
    {-447613.4302314815, "0674|74|06|22|173|1|June|Jun|Monday|Mon|06/22/74",
     "674|74|6|22|173|1|June|Jun|Monday|Mon|06/22/74",
     "10|10|19|32|AM|10:19:32|06/22/74 10:19:32|%", "10|10|19|32|AM|10:19:32|06/22/74 10:19:32|%"},
    {2794744.2938541668, "9551|51|09|30|273|0|September|Sep|Sunday|Sun|09/30/51",
     "9551|51|9|30|273|0|September|Sep|Sunday|Sun|09/30/51",
     "07|07|03|09|AM|07:03:09|09/30/51 07:03:09|%", "7|7|3|9|AM|07:03:09|09/30/51 07:03:09|%"},
    {2413628.0506712962, "8508|08|04|14|105|6|April|Apr|Saturday|Sat|04/14/08",
     "8508|8|4|14|105|6|April|Apr|Saturday|Sat|04/14/08",
     "01|01|12|58|AM|01:12:58|04/14/08 01:12:58|%", "1|1|12|58|AM|01:12:58|04/14/08 01:12:58|%"},
    {-614533.74975694448, "0217|17|06|18|169|3|June|Jun|Wednesday|Wed|06/18/17",
     "217|17|6|18|169|3|June|Jun|Wednesday|Wed|06/18/17",
     "17|05|59|39|PM|17:59:39|06/18/17 17:59:39|%", "17|5|59|39|PM|17:59:39|06/18/17 17:59:39|%"},
    {275529.6601851852, "2654|54|05|15|135|1|May|May|Monday|Mon|05/15/54",
     "2654|54|5|15|135|1|May|May|Monday|Mon|05/15/54",
     "15|03|50|40|PM|15:50:40|05/15/54 15:50:40|%", "15|3|50|40|PM|15:50:40|05/15/54 15:50:40|%"},
    {0.99999999900000003, "1899|99|12|31|365|0|December|Dec|Sunday|Sun|12/31/99",
     "1899|99|12|31|365|0|December|Dec|Sunday|Sun|12/31/99",
     "00|12|00|00|AM|00:00:00|12/31/99 00:00:00|%", "0|12|0|0|AM|00:00:00|12/31/99 00:00:00|%"},
    {-1.25, "1899|99|12|29|363|5|December|Dec|Friday|Fri|12/29/99",
     "1899|99|12|29|363|5|December|Dec|Friday|Fri|12/29/99",
     "06|06|00|00|AM|06:00:00|12/29/99 06:00:00|%", "6|6|0|0|AM|06:00:00|12/29/99 06:00:00|%"},
    {-1.9999998999999999, "1899|99|12|30|364|6|December|Dec|Saturday|Sat|12/30/99",
     "1899|99|12|30|364|6|December|Dec|Saturday|Sat|12/30/99",
     "00|12|00|00|AM|00:00:00|12/30/99 00:00:00|%", "0|12|0|0|AM|00:00:00|12/30/99 00:00:00|%"},
    {36525.499999990003, "1999|99|12|31|365|5|December|Dec|Friday|Fri|12/31/99",
     "1999|99|12|31|365|5|December|Dec|Friday|Fri|12/31/99",
     "12|12|00|00|PM|12:00:00|12/31/99 12:00:00|%", "12|12|0|0|PM|12:00:00|12/31/99 12:00:00|%"},
    {37623.500005800001, "2003|03|01|02|002|4|January|Jan|Thursday|Thu|01/02/03",
     "2003|3|1|2|2|4|January|Jan|Thursday|Thu|01/02/03",
     "12|12|00|01|PM|12:00:01|01/02/03 12:00:01|%", "12|12|0|1|PM|12:00:01|01/02/03 12:00:01|%"},
};

// The last rows of the table show that rounding to whole seconds comes before the split into date
// and time. 0.999999999 becomes 31 December 00:00:00, and -1.9999999 rolls from the 29th to
// midnight of the 30th. 37623.5000058 lies 0.0000058 * 86400 = 0.501 seconds past noon and rounds
// up to 12:00:01.
TEST(COleDateTimeFormat, EveryCodeOnManyValuesAsBefore) {
    for (const ValueRow& row : kValueRows) {
        const COleDateTime value(row.value);
        // A value that is not valid formats as an empty text, so the comparisons below would say
        // nothing about the codes.
        ASSERT_EQ(value.GetStatus(), COleDateTime::valid) << row.value;
        EXPECT_EQ(value.Format(kDateCodes), row.date) << row.value;
        EXPECT_EQ(value.Format(kDateCodesNoPad), row.dateNoPad) << row.value;
        EXPECT_EQ(value.Format(kClockCodes), row.clock) << row.value;
        EXPECT_EQ(value.Format(kClockCodesNoPad), row.clockNoPad) << row.value;
    }
}

// Formats made of the corners: a '%' or "%#" at the end, doubled percents, unknown codes (also
// bytes above 127) and every letter that is no code, all on Sunday 5 January 2003, 19:05:09.
TEST(COleDateTimeFormat, UnusualFormatsAsBefore) {
    struct Row {
        const char* format;
        const char* expected;
    };
    // A format is read once from left to right. "%%%Y%%" splits into %%, %Y and %%. In "%#%#" the
    // piece %#% gives one percent sign and the last # is plain text. In "%##m" the second # is
    // taken as an unknown code, so %# is written back and m follows as text. Unknown codes keep
    // their percent sign but lose the flag: %#q comes out as %q. A lone % or %# at the end leaves
    // just the percent sign.
    constexpr Row kRows[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"%", "%"},
        {"%#", "%"},
        {"abc%", "abc%"},
        {"abc%#", "abc%"},
        {"%%%Y%%", "%2003%"},
        {"%#%#", "%#"},
        {"%%#m", "%#m"},
        {"%q %#q %Q %1 %- %\xe9"
         " %#\xe9"
         " % ",
         "%q %q %Q %1 %- %\xe9"
         " %\xe9"
         " % "},
        {"%C %E %G %g %h %k %l %n %t %N %O %P %r %U %V %W %i %J %K %L %o %v %f %+",
         "%C %E %G %g %h %k %l %n %t %N %O %P %r %U %V %W %i %J %K %L %o %v %f %+"},
        {"%Y%m%d%H%M%S", "20030105190509"},
        {"[%B] (%b) <%A> {%a}", "[January] (Jan) <Sunday> {Sun}"},
        {"%#B %#A %#p", "January Sunday PM"},
        {"%c|%x|%X", "01/05/03 19:05:09|01/05/03|19:05:09"},
        {"%%Y", "%Y"},
        {"%%%", "%%"},
        {"%##m", "%#m"},
    };
    // Month, day, minute and second have one digit, so a lost zero would show; the hour is past
    // noon, so the 24-hour and 12-hour codes differ.
    const COleDateTime value(2003, 1, 5, 19, 5, 9);
    for (const Row& row : kRows)
        EXPECT_EQ(value.Format(row.format), row.expected) << row.format;
    EXPECT_EQ(value.Format(), "1/5/2003 7:05:09 PM");
}

TEST(COleDateTimeFormat, NothingForAValueThatIsNotValidOrNoFormat) {
    // 2003 is no leap year, so 29 February makes the value invalid. Validity decides on the whole
    // text: even the plain word in the format below is not written.
    COleDateTime invalid(2003, 2, 29, 0, 0, 0);
    EXPECT_EQ(invalid.Format("%F %s %Z literal"), "");
    EXPECT_EQ(invalid.Format(), "");
    // This value is valid, so the empty text comes from the null format alone.
    EXPECT_EQ(COleDateTime(2003, 1, 5, 0, 0, 0).Format(static_cast<LPCTSTR>(nullptr)), "");
}

// A format whose text outgrows the formatter's own buffer comes out whole.
TEST(COleDateTimeFormat, LongFormatsComeOutWhole) {
    const COleDateTime value(2003, 1, 5, 19, 5, 9);
    std::string format;
    std::string expected;
    for (int i = 0; i < 60; ++i) {
        // Each pass adds 17 characters of format that come out as 43 characters of text, 2580 in
        // all after 60 passes.
        format += "%A %d %B %Y, %c; ";
        expected += "Sunday 05 January 2003, 01/05/03 19:05:09; ";
    }
    EXPECT_EQ(value.Format(format.c_str()).Str(), expected);
    // Plain text is the long part this time, and the %Y behind it shows that codes are still
    // recognised after 1000 copied characters.
    const std::string literal(1000, 'x');
    EXPECT_EQ(value.Format((literal + "%Y").c_str()).Str(), literal + "2003");
}

// The C library's reading of the same components, for the codes both know alike.
std::string Strftime(const COleDateTime& value, const char* format) {
    // strftime takes each field as given: %u comes from tm_wday and %e from tm_mday, so whatever a
    // format reads must be filled in here. The rest stays zero, tm_isdst among it, so the helper
    // is not meant for zone codes.
    std::tm tm{};
    // tm_year counts from 1900 and tm_mon from 0: January 2003 goes in as 103 and 0.
    tm.tm_year = value.GetYear() - 1900;
    tm.tm_mon = value.GetMonth() - 1;
    tm.tm_mday = value.GetDay();
    tm.tm_hour = value.GetHour();
    tm.tm_min = value.GetMinute();
    tm.tm_sec = value.GetSecond();
    // GetDayOfWeek gives 1 for Sunday where tm_wday wants 0. The day of the year below is shifted
    // for the same reason.
    tm.tm_wday = value.GetDayOfWeek() - 1;
    tm.tm_yday = value.GetDayOfYear() - 1;
    char text[256];
    // A text that does not fit gives length 0, hence an empty string and a failed comparison,
    // never a read of the undefined array.
    const std::size_t length = std::strftime(text, sizeof text, format, &tm);
    return std::string(text, length);
}

TEST(COleDateTimeFormat, IsoAndClockCodesAgreeWithStrftime) {
    for (const ValueRow& row : kValueRows) {
        const COleDateTime value(row.value);
        // The C library writes years below 1000 without leading zeros in %F; we keep %Y's four.
        if (value.GetYear() < 1000)
            continue;
        // The formats differ where the C library has its own spelling: its flag for no padding is
        // '-', so %#e is set against %-e. %u is a single digit with nothing to strip, so %#u is
        // set against plain %u.
        EXPECT_EQ(value.Format("%F|%T|%D|%R|%e|%u|%#e|%#u").Str(),
                  Strftime(value, "%F|%T|%D|%R|%e|%u|%-e|%u"))
            << row.value;
    }
    const COleDateTime early(100, 1, 5, 7, 8, 9);
    // %e pads with a blank where %d pads with a zero, hence [ 5]. %F keeps four digits of the
    // year, %D the last two.
    EXPECT_EQ(early.Format("%F %T %D %R [%e] %u"), "0100-01-05 07:08:09 01/05/00 07:08 [ 5] 2");
    // Sunday is the one day on which the two numberings differ: 7 against 0.
    EXPECT_EQ(COleDateTime(2003, 1, 5, 0, 0, 0).Format("%u %w"), "7 0");  // Sunday
    EXPECT_EQ(COleDateTime(2003, 1, 6, 0, 0, 0).Format("%u %w"), "1 1");  // Monday
    EXPECT_EQ(COleDateTime(2003, 1, 25, 0, 0, 0).Format("[%e] [%#e]"), "[25] [25]");
    // The composites pad whatever the '#'.
    EXPECT_EQ(early.Format("%#F %#T %#D %#R"), "0100-01-05 07:08:09 01/05/00 07:08");
}

// Sets TZ for one test and puts the machine's zone back afterwards.
class ScopedTimeZone {
public:
    // The old value is copied before Set runs, because the pointer from getenv may stop being
    // valid once setenv changes the variable. TZ belongs to the whole process, so objects with
    // overlapping lifetimes must end in reverse order, as scoped locals do.
    explicit ScopedTimeZone(const char* rule) {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        Set(rule);
    }
    // If TZ was not set at the start it is removed again: an unset TZ means the system's default
    // zone, which no remembered string could stand for.
    ~ScopedTimeZone() {
        if (m_old) {
            Set(m_old->c_str());
        } else {
            unsetenv("TZ");
            tzset();
        }
    }
    // A copy would run the destructor twice, and the first run would put the old zone back while
    // the other object is still in use.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    // The 1 tells setenv to replace an existing TZ. tzset has to follow, since localtime_r is not
    // required to look at the environment again by itself.
    static void Set(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }
    // Empty when TZ was not set before; the destructor chooses by this.
    std::optional<std::string> m_old;
};

// POSIX counts offsets westward, so EST lies five hours behind UTC, and EDT, with no offset of its
// own, one hour ahead of EST. The changes fall on the second Sunday in March and the first in
// November, by default at 02:00: in 2026, 8 March and 1 November.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

TEST(COleDateTimeFormat, ZoneCodesReadTheValueAsLocalTime) {
    struct Row {
        const char* zone;
        // Wall-clock time without a zone: the rows are built before TZ is set, and the zone comes
        // in when Format runs.
        COleDateTime value;
        const char* expected;  // "%s %z %Z"
    };
    // The seconds are wall time minus offset. Noon on 4 July in New York is 16:00 UTC, and 21:30
    // at +0530 is the same instant, so those rows share 1783180800. XYZ4:56:02 lies 4 * 3600 + 56
    // * 60 + 2 = 17762 seconds behind UTC: %s uses them all, while %z stops at -0456. 30 December
    // 1899 is 25569 days before 1970, and 25569 * 86400 = 2209161600.
    const Row rows[] = {
        {kNewYork, COleDateTime(2026, 7, 4, 12, 0, 0), "1783180800 -0400 EDT"},
        {kNewYork, COleDateTime(2026, 1, 15, 8, 0, 0), "1768482000 -0500 EST"},
        // Spring forward at 02:00: the hour up to 03:00 never occurs and is read with the offset
        // before the gap, so 02:00 and 03:00 are the same instant.
        {kNewYork, COleDateTime(2026, 3, 8, 1, 59, 59), "1772953199 -0500 EST"},
        {kNewYork, COleDateTime(2026, 3, 8, 2, 0, 0), "1772953200 -0500 EST"},
        {kNewYork, COleDateTime(2026, 3, 8, 2, 30, 0), "1772955000 -0500 EST"},
        {kNewYork, COleDateTime(2026, 3, 8, 3, 0, 0), "1772953200 -0400 EDT"},
        // Fall back at 02:00: the hour from 01:00 occurs twice and is its first occurrence.
        {kNewYork, COleDateTime(2026, 11, 1, 0, 59, 59), "1793509199 -0400 EDT"},
        {kNewYork, COleDateTime(2026, 11, 1, 1, 0, 0), "1793509200 -0400 EDT"},
        {kNewYork, COleDateTime(2026, 11, 1, 1, 30, 0), "1793511000 -0400 EDT"},
        {kNewYork, COleDateTime(2026, 11, 1, 1, 59, 59), "1793512799 -0400 EDT"},
        {kNewYork, COleDateTime(2026, 11, 1, 2, 0, 0), "1793516400 -0500 EST"},
        // Southern summer, half hours, offsets with seconds (cut to minutes as strftime does).
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", COleDateTime(2026, 1, 15, 12, 0, 0),
         "1768438800 +1100 AEDT"},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", COleDateTime(2026, 7, 15, 10, 0, 0),
         "1784073600 +1000 AEST"},
        {"<+0530>-5:30", COleDateTime(2026, 7, 4, 21, 30, 0), "1783180800 +0530 +0530"},
        {"XYZ-0:30:15", COleDateTime(1970, 1, 1, 0, 30, 15), "0 +0030 XYZ"},
        {"XYZ4:56:02", COleDateTime(1970, 1, 1, 0, 0, 0), "17762 -0456 XYZ"},
        // The whole range, before the epoch included.
        {"UTC0", COleDateTime(1970, 1, 1, 0, 0, 0), "0 +0000 UTC"},
        {"UTC0", COleDateTime(1899, 12, 30, 0, 0, 0), "-2209161600 +0000 UTC"},
        {"UTC0", COleDateTime(100, 1, 1, 0, 0, 0), "-59011459200 +0000 UTC"},
        {"UTC0", COleDateTime(9999, 12, 31, 23, 59, 59), "253402300799 +0000 UTC"},
        {"UTC0", COleDateTime(0.999999999), "-2209075200 +0000 UTC"},  // rounds to 31 Dec
    };
    for (const Row& row : rows) {
        const ScopedTimeZone zone(row.zone);
        EXPECT_EQ(row.value.Format("%s %z %Z"), row.expected)
            << row.zone << " " << row.value.Format("%F %T");
    }
}

TEST(COleDateTimeFormat, LongZoneAbbreviationComesOutWhole) {
    // The name has 34 letters, in the angle brackets POSIX uses for quoted names. The zone is
    // three hours behind UTC all year, so its midnight on 1 January 1970 is second 10800.
    const ScopedTimeZone zone("<ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH>3");
    EXPECT_EQ(COleDateTime(1970, 1, 1, 0, 0, 0).Format("[%Z] %z %s"),
              "[ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH] -0300 10800");
}

// Every half hour of a year in two zones: the instant and the offset always add up to the wall
// time, and, outside the gap, the C library shows that instant as the same wall time and zone.
TEST(COleDateTimeFormat, ZoneReadingRoundTripsThroughLocaltime) {
    // The zones lie on opposite sides of UTC and change in opposite seasons, so both signs of the
    // offset are read.
    for (const char* rule : {kNewYork, "AEST-10AEDT,M10.1.0,M4.1.0/3"}) {
        const ScopedTimeZone zone(rule);
        // Taking the 1970 value away removes the origin of ToLinearMs from the sum and leaves wall
        // time counted from the epoch.
        const std::int64_t epochMs = *COleDateTime(1970, 1, 1, 0, 0, 0).ToLinearMs();
        int gaps = 0;
        // 2026 has 365 days, so 17520 steps cover it. The changes fall on whole hours, so two
        // steps land in the skipped hour and two in the repeated one.
        for (int halfHour = 0; halfHour < 365 * 48; ++halfHour) {
            // Computed from 1 January each time, so floating-point rounding cannot build up over
            // the year. The span takes minutes far above 59: the last step passes 17519 * 30 =
            // 525570.
            const COleDateTime value =
                COleDateTime(2026, 1, 1, 0, 0, 0) + COleDateTimeSpan(0, 0, halfHour * 30, 0);
            const CString text = value.Format("%s %z %Z");
            long long epoch = 0;
            char sign = '+';
            int hhmm = 0;
            char abbreviation[32] = {};
            // The sign has its own variable, so -0400 is read as '-' and 400. %31s leaves room for
            // the ending zero in the 32 characters. With fewer than four fields the checks below
            // would work on the defaults, so the test stops.
            ASSERT_EQ(std::sscanf(text, "%lld %c%d %31s", &epoch, &sign, &hhmm, abbreviation), 4)
                << text;
            // 400 splits into 4 hours and 0 minutes, so -0400 becomes -14400, and +1100 becomes
            // 39600.
            const int offset = (sign == '-' ? -1 : 1) * (hhmm / 100 * 3600 + hhmm % 100 * 60);
            const auto t = static_cast<std::time_t>(epoch);
            std::tm tm{};
            ASSERT_NE(localtime_r(&t, &tm), nullptr);
            const std::string wall = value.Format("%F %T").Str();
            // Holds in the skipped hour too, as %s and %z use the same offset there. For noon on 4
            // July in New York, 1783180800 - 14400 = 1783166400, which is noon read as if it were
            // UTC.
            EXPECT_EQ(epoch + offset, (*value.ToLinearMs() - epochMs) / 1000) << wall;
            // In the skipped hour the value keeps the offset from before the change, but its
            // instant lies after it. 02:30 on 8 March gives 1772955000 with -0500, which
            // localtime_r shows as 03:30 with -0400, so the wall times cannot agree.
            if (tm.tm_gmtoff != offset) {
                ++gaps;
                continue;
            }
            char shown[64];
            // The repeated autumn hour passes as well, because its first occurrence is chosen and
            // still carries the daylight name.
            std::strftime(shown, sizeof shown, "%Y-%m-%d %H:%M:%S %Z", &tm);
            EXPECT_EQ(std::string(shown), wall + " " + abbreviation) << rule;
        }
        // The two steps are 02:00 and 02:30 on the day of the spring change. The count also guards
        // the skip above: a wrong offset elsewhere would be passed over there but would raise this
        // number.
        EXPECT_EQ(gaps, 2) << rule << ": one hour a year has no instant";
    }
}

}  // namespace
