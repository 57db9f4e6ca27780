#pragma once
// StaticUrlsConfig: the static host of the localisation files and the CDN base URL.
//
// Paths are appended to S3Url directly (it ends with "/") and to CdnUrl with a leading "/"
// (it has none at the end): S3Url() + "localization/textmapping2.ini",
// CdnUrl() + "/cv.json".

#include <string>

namespace core::Configuration {

struct StaticUrlsConfig {
    std::string s3Url;
    std::string cdnUrl;

    const std::string& S3Url() const { return s3Url; }
    const std::string& CdnUrl() const { return cdnUrl; }
    void SetCdnUrl(std::string url) { cdnUrl = std::move(url); }
};

}  // namespace core::Configuration
