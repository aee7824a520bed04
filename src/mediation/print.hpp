#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace TorvexMediation {

/// The mediation layer's log line: its parts joined with " : " behind a tag, written to the engine
/// log only while the remote value "ShowVerbose" is true.
class Print {
public:
    static constexpr const char* SDKTag = "SDK Initialization";
    static constexpr const char* ADStatusTag = "Ads Status";
    static constexpr const char* ADCallTag = "Ads Call";
    static constexpr const char* ADCallBackTag = "Ads Server CallBack";
    static constexpr const char* FirebaseTag = "FirebaseTag";
    static constexpr const char* GATag = "GA Values";
    static constexpr const char* ErrorTag = "Error In";
    static constexpr const char* AnalyticsCall = "Analytics Call";
    static constexpr const char* NativeAdTag = "NativeAdTag";
    static constexpr const char* GDPRTag = "GDPRTAG";

    static void Message(std::initializer_list<std::string_view> parts);
    static void Message(const std::vector<std::string>& parts);

    /// The line Message writes: parts appended directly while the line is still empty, with
    /// " : " before each one afterwards.
    static std::string Join(std::initializer_list<std::string_view> parts);
    static std::string Join(const std::vector<std::string>& parts);
    /// Whether Message writes lines now (remote "ShowVerbose").
    static bool Verbose();
};

} // namespace TorvexMediation
