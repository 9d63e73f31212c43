#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the sample assets need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends \
    build-essential cmake ninja-build pkg-config git ca-certificates \
    clang libclang-rt-14-dev \
    libgtest-dev libgmock-dev libbenchmark-dev \
    libtinyxml2-dev libminizip-dev zlib1g-dev libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev \
    libstb-dev libpng-dev libjpeg62-turbo-dev libtiff-dev libfreetype-dev fonts-dejavu-core \
    libsdl2-dev libsdl2-mixer-dev xvfb xauth \
    libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri \
    default-jdk-headless \
    espeak-ng sox libsox-fmt-mp3 lame \
    python3
