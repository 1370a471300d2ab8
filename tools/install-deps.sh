#!/bin/sh
# Installs everything Lumetta needs to build, run and test, on Debian 12 as root.
set -e
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends \
  build-essential cmake ninja-build pkg-config ca-certificates \
  qt6-base-dev libgl-dev \
  libjpeg62-turbo-dev libpng-dev zlib1g-dev libgif-dev libtiff-dev libwebp-dev libexiv2-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  clang libclang-rt-dev \
  fonts-liberation2 fonts-dejavu-core poppler-utils \
  desktop-file-utils appstream shared-mime-info
