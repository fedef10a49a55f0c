#pragma once
// A growable array of doubles that keeps up to N values inline.
// The Sun model works on three-component vectors and 3 x 3 matrices,
// thousands of times per run: those never touch the heap.

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

template <std::size_t N>
class TableauCourt
{
public:
    TableauCourt() = default;
    explicit TableauCourt(std::size_t taille)
    {
        if (taille <= N)
            taille_ = taille; // the inline values are already 0
        else
            redimensionne(taille);
    }
    TableauCourt(std::initializer_list<double> valeurs) : TableauCourt(valeurs.size())
    {
        std::copy(valeurs.begin(), valeurs.end(), data());
    }

    std::size_t size() const { return taille_; }
    bool empty() const { return taille_ == 0; }

    double* data() { return taille_ <= N ? interne_.data() : externe_.data(); }
    const double* data() const { return taille_ <= N ? interne_.data() : externe_.data(); }

    double& operator[](std::size_t i) { return data()[i]; }
    double operator[](std::size_t i) const { return data()[i]; }

    const double* begin() const { return data(); }
    const double* end() const { return data() + taille_; }

    // New values start at 0.
    void redimensionne(std::size_t taille)
    {
        if (taille <= N) {
            if (taille_ > N)
                std::copy_n(externe_.data(), taille, interne_.data());
            std::fill(interne_.begin() + std::min(taille_, taille), interne_.begin() + taille, 0.0);
            externe_.clear();
        } else {
            if (taille_ <= N)
                externe_.assign(interne_.begin(), interne_.begin() + taille_);
            externe_.resize(taille, 0.0);
        }
        taille_ = taille;
    }

    void push_back(double x)
    {
        redimensionne(taille_ + 1);
        data()[taille_ - 1] = x;
    }

private:
    std::size_t taille_ = 0;
    std::array<double, N> interne_{};
    std::vector<double> externe_;
};
