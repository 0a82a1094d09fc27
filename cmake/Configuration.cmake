# All that one build of the games may have differently from another, as cache variables:
#
#     cmake --preset release -DTUFFLO_APP_PLUS=1 -DTUFFLO_HOME_PAGE=https://games.example.org/
#
# The identifiers, links and hosts below are placeholders, and the secrets are empty. Only
# src/state/configured.cpp sees the values.

# --- Editions and debug switches ---

set(TUFFLO_APP_PLUS 0 CACHE STRING "The edition: 0 is free, 1 and 2 are paid")
if(NOT TUFFLO_APP_PLUS MATCHES "^[012]$")
    message(FATAL_ERROR "TUFFLO_APP_PLUS is 0, 1 or 2, not \"${TUFFLO_APP_PLUS}\"")
endif()
option(TUFFLO_ADS_ON "Start the ad networks in the free edition" ON)
option(TUFFLO_ADS_AdmobON "Draw ads from AdMob too" ON)
option(TUFFLO_Build_Amazon "Android's store links lead to the Amazon Appstore" OFF)
option(TUFFLO_DEBUG_ON "Let the debug switches act" OFF)

set(switches ".APP_PLUS = ${TUFFLO_APP_PLUS},\n")
foreach(switch ADS_ON ADS_AdmobON Build_Amazon DEBUG_ON)
    if(TUFFLO_${switch})
        string(APPEND switches ".${switch} = true,\n")
    else()
        string(APPEND switches ".${switch} = false,\n")
    endif()
endforeach()

set(debug_switches "")
foreach(switch
        CaptureScreenON ResetGGStatus ResetFirstRun DeleteSaveData BlueBK GameNetworkOFF ShowFPS MemCheck
        ClearFail AdsPauseMenu AdsInernalOnly ZeroAdsCount BGMOFF MAP_DEBUG CameraTourOFF ShowRate
        ZG_AllPartsON ZG_EasyLevelON SandBox_Particle)
    option(TUFFLO_DEBUG_${switch} "A debug switch: see src/state/build_switches.h" OFF)
    if(TUFFLO_DEBUG_${switch})
        string(APPEND debug_switches "DEBUG_${switch}, ")
    endif()
endforeach()
string(APPEND switches ".debug = {${debug_switches}},\n")

# --- Identifiers, links, hosts, keys and secrets ---

# tufflo_setting(<name> <field> <default>): the cache variable TUFFLO_<name> fills that field of Configuration.
set(settings "")
function(tufflo_setting name field default)
    set(TUFFLO_${name} "${default}" CACHE STRING "Configuration::${field}")
    set(settings "${settings}configuration.${field} = R\"value(${TUFFLO_${name}})value\";\n" PARENT_SCOPE)
endfunction()

# tufflo_listing(<game> <name> <field> <default>): the same for a field of that game's listing.
macro(tufflo_listing game name field default)
    tufflo_setting(${game}_${name} "listings[\"${game}\"].${field}" "${default}")
endmacro()

set(site https://www.example.com)

set(placeholder 100000000)
foreach(game ZH ZG ZGP ZScl TFLPrk TFLPrk1 TFLPrk2 TMch TRsc TPrd TChs TJog TSpr TBlt)
    math(EXPR placeholder "${placeholder} + 1")
    string(TOLOWER ${game} package)
    tufflo_listing(${game} APP_STORE_ID appStoreId ${placeholder})
    tufflo_listing(${game} PACKAGE package com.example.${package})
endforeach()
foreach(unreleased ZFlk ZTrk2 TEsc TBop)
    tufflo_listing(${unreleased} APP_STORE_ID appStoreId xxxxxxxxx)
endforeach()

tufflo_listing(ZScl ANALYTICS_IOS GAID_iOS UA-00000000-1)
tufflo_listing(ZScl ANALYTICS_ANDROID GAID_Android UA-00000000-2)
tufflo_listing(ZScl FACEBOOK_ID facebookId 000000000000001)
tufflo_listing(ZScl WALL_PICTURE wallPicture ${site}/scalo/icon.png)
tufflo_listing(ZScl WALL_DESCRIPTION wallDescription "Climb as fast as you can tap, and mind the loose tiles.")
tufflo_listing(ZScl WALL_CAPTION wallCaption "How high can you get?")

tufflo_listing(ZG ANALYTICS_IOS GAID_iOS UA-00000000-3)
tufflo_listing(ZG FACEBOOK_ID facebookId 000000000000002)
tufflo_listing(ZG WALL_PICTURE wallPicture ${site}/glido/icon.png)
tufflo_listing(ZG WALL_DESCRIPTION wallDescription "Dress up your flyer and glide through the gaps.")
tufflo_listing(ZG WALL_CAPTION wallCaption "How far can you fly?")
tufflo_listing(ZG VIDEO video https://video.example.com/glido)

tufflo_listing(ZH FACEBOOK_ID facebookId 000000000000003)
tufflo_listing(ZH VIDEO video https://video.example.com/hopper)

tufflo_setting(APP_STORE_PAGE appStorePage itms-apps://appstore.example.com/app/id)
tufflo_setting(GOOGLE_PLAY_PAGE googlePlayPage https://play.example.com/store/apps/details?id=)
tufflo_setting(AMAZON_PAGE amazonPage https://amazon.example.com/android?p=)

tufflo_setting(HOME_PAGE homePage ${site}/)
tufflo_setting(FACEBOOK_PAGE facebookPage https://facebook.example.com/tufflo)
tufflo_setting(TWITTER_PAGE twitterPage https://twitter.example.com/tufflo)
tufflo_setting(WEIBO_PAGE weiboPage https://weibo.example.com/tufflo)
tufflo_setting(SUPPORT_PAGE supportPage ${site}/support)
tufflo_setting(SUGGESTIONS_PAGE suggestionsPage ${site}/suggestions)
tufflo_setting(SHORT_LINK shortLink https://example.com/play)
tufflo_setting(LEARN_MORE_LINK learnMoreLink ${site}/about)

tufflo_setting(TWITTER_WEB_HOST twitterWebHost https://twitter.example.com)
tufflo_setting(TWITTER_API_HOST twitterApiHost https://api.twitter.example.com)
tufflo_setting(TWITTER_UPLOAD_HOST twitterUploadHost https://upload.twitter.example.com)
tufflo_setting(FACEBOOK_GRAPH_HOST facebookGraphHost https://graph.facebook.example.com)
tufflo_setting(ANALYTICS_HOST analyticsHost https://analytics.example.com)
tufflo_setting(CONNECTION_PROBE_HOST connectionProbeHost www.example.com)

tufflo_setting(TWITTER_KEY twitterKey "")
tufflo_setting(TWITTER_SECRET twitterSecret "")
tufflo_setting(TWITTER_CALLBACK twitterCallback http://127.0.0.1:47615/twitter)

set(publisher ca-app-pub-0000000000000000)
tufflo_setting(ADMOB_BANNER adMob.Ads_adMob_ID_Banner ${publisher}/0000000001)
tufflo_setting(ADMOB_INTERSTITIAL adMob.Ads_adMob_ID_Insterstitial ${publisher}/0000000002)
tufflo_setting(ADMOB_BANNER_ANDROID adMob.Ads_adMob_ID_Banner_Android ${publisher}/0000000003)
tufflo_setting(ADMOB_INTERSTITIAL_ANDROID adMob.Ads_adMob_ID_Insterstitial_Android ${publisher}/0000000004)
tufflo_setting(PARK_ADMOB_BANNER parkAdMob.Ads_adMob_ID_Banner ${publisher}/0000000005)
tufflo_setting(PARK_ADMOB_INTERSTITIAL parkAdMob.Ads_adMob_ID_Insterstitial ${publisher}/0000000006)
tufflo_setting(PARK_ADMOB_BANNER_ANDROID parkAdMob.Ads_adMob_ID_Banner_Android ${publisher}/0000000007)
tufflo_setting(PARK_ADMOB_INTERSTITIAL_ANDROID parkAdMob.Ads_adMob_ID_Insterstitial_Android
    ${publisher}/0000000008)
tufflo_setting(REVMOB_ID_APPLE Ads_RevMob_ID_Apple 000000000000000000000001)
tufflo_setting(REVMOB_ID_ANDROID Ads_RevMob_ID_Android 000000000000000000000002)
tufflo_setting(CHARTBOOST_ID Ads_Chartboost_ID 000000000000000000000003)
tufflo_setting(CHARTBOOST_SIGNATURE Ads_Chartboost_Signature "")
tufflo_setting(VUNGLE_ID Ads_Vungle_ID 000000000000000000000004)
tufflo_setting(TAPFORTAP_KEY Ads_TapforTap_Key 00000000000000000000000000000005)
tufflo_setting(PLAYHAVEN_TOKEN Ads_Playhaven_Token 00000000000000000000000000000006)
tufflo_setting(PLAYHAVEN_SECRET Ads_Playhaven_Secret "")

# Each file is touched only when its content changes.
file(CONFIGURE OUTPUT configured/switches.inc CONTENT "@switches@" @ONLY)
file(CONFIGURE OUTPUT configured/configuration.inc CONTENT "@settings@" @ONLY)
target_include_directories(state PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
