// Repeated measurements and how far they agree. A measure is repeated until its interquartile
// range is within a set fraction of its median, between a least and a most number of runs, so a
// quiet machine ends early and a busy one gets more runs before the bench says how wide the
// figures still are.
//
// The rule comes from the environment:
//   BENCH_RUNS      the least number of runs (default 15)
//   BENCH_MAX_RUNS  the most (default four times the least; equal to BENCH_RUNS for a fixed count)
//   BENCH_SPREAD    the interquartile range, as a fraction of the median, that is close enough
//                   (default 0.05)
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

struct StopRule {
    int minRuns = 15;
    int maxRuns = 60;
    double spread = 0.05;

    static StopRule fromEnvironment() {
        StopRule rule;
        if (const int runs = environmentInt("BENCH_RUNS"); runs > 0)
            rule.minRuns = runs;
        rule.maxRuns = 4 * rule.minRuns;
        if (const int most = environmentInt("BENCH_MAX_RUNS"); most > 0)
            rule.maxRuns = most;
        rule.maxRuns = std::max(rule.maxRuns, rule.minRuns);
        if (const char* text = std::getenv("BENCH_SPREAD"); text && *text)
            rule.spread = std::strtod(text, nullptr);
        return rule;
    }

private:
    static int environmentInt(const char* name) {
        const char* text = std::getenv(name);
        return text && *text ? std::atoi(text) : 0;
    }
};

// Median, quartiles and extremes of a set of figures.
struct Summary {
    double median = 0;
    double q1 = 0;
    double q3 = 0;
    double min = 0;
    double max = 0;
    int runs = 0;

    double iqr() const { return q3 - q1; }
    // The interquartile range as a fraction of the median.
    double relativeSpread() const { return median != 0 ? iqr() / std::fabs(median) : 0; }
};

class Samples {
public:
    void add(double value) { values_.push_back(value); }
    int count() const { return static_cast<int>(values_.size()); }
    const std::vector<double>& values() const { return values_; }

    Summary summary() const {
        Summary s;
        if (values_.empty())
            return s;
        std::vector<double> sorted = values_;
        std::sort(sorted.begin(), sorted.end());
        s.runs = count();
        s.min = sorted.front();
        s.max = sorted.back();
        s.q1 = quantile(sorted, 0.25);
        s.median = quantile(sorted, 0.5);
        s.q3 = quantile(sorted, 0.75);
        return s;
    }

    // Close enough to stop: the least number of runs is reached and the spread is small, or the
    // most number of runs is reached whatever the spread.
    bool enough(const StopRule& rule) const {
        if (count() < rule.minRuns)
            return false;
        return count() >= rule.maxRuns || summary().relativeSpread() <= rule.spread;
    }

    // One line: "name median q1 q3 min max runs", the form bench/run-bench.sh reads.
    void print(std::FILE* out, const std::string& name, const char* format = "%.3f") const {
        const Summary s = summary();
        std::fprintf(out, "%s", name.c_str());
        for (const double v : {s.median, s.q1, s.q3, s.min, s.max}) {
            std::fputc(' ', out);
            std::fprintf(out, format, v);
        }
        std::fprintf(out, " %d\n", s.runs);
    }

private:
    // Linear interpolation between the closest ranks, as most statistics programs do.
    static double quantile(const std::vector<double>& sorted, double p) {
        const double position = p * static_cast<double>(sorted.size() - 1);
        const auto below = static_cast<std::size_t>(std::floor(position));
        const std::size_t above = std::min(below + 1, sorted.size() - 1);
        const double fraction = position - static_cast<double>(below);
        return sorted[below] + fraction * (sorted[above] - sorted[below]);
    }

    std::vector<double> values_;
};

} // namespace bench
