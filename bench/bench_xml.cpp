// Throughput of the XML document on a 20 MB model-shaped document: writing it,
// and reading it with our reader beside libxml2's xmlReadMemory on the same
// bytes. The summary line gives both in MB/s and their ratio.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <cstdio>
#include <string>

#include "BenchRatios.h"
#include "M_Xml.h"

namespace {

// prefix followed by n; appended piece by piece, as g++ 12 at -O3 warns falsely
// (-Wrestrict) about "literal" + std::string.
std::string Numbered(const char* prefix, long n) {
  std::string s = prefix;
  s += std::to_string(n);
  return s;
}

// A survey of the model file's shape: styles, stations with coordinates and
// captions, shots naming their stations, and polylines of coordinates.
std::shared_ptr<TXmlDocument> ModelDocument(size_t targetBytes) {
  // The loop stops on an estimate rather than on the written size: each station adds 330 to approx
  // whatever its text is. For the 20u << 20 target (20,971,520), 330 × 63,550 = 20,971,500 is
  // still below it, so the document gets 63,551 stations.
  auto doc = TXmlDocument::Create("Tuvalind");
  IXmlNodePtr root = doc->GetDocumentElement();
  root->Write("Info", "Mietusia Wyżnia\r\nzaměřeno 2021\r\n");
  IXmlNodePtr styles = root->Write("Styles", TVariant());
  for (int i = 0; i < 8; ++i) {
    IXmlNodePtr s = styles->Write("Style", TVariant());
    s->Write("Name", Numbered("Styl ", i));
    s->Write("Color", Numbered("$FF00FF", 10 + i));
    s->Write("Dash", i % 3);
  }
  IXmlNodePtr points = root->Write("MainPoints", TVariant());
  points->SetAttributes("Coord-system", "S-JTSK/BPV");
  IXmlNodePtr lines = root->Write("MainLines", TVariant());
  IXmlNodePtr polylines = root->Write("Polylines", TVariant());
  size_t approx = 0;
  for (int i = 0; approx < targetBytes; ++i) {
    IXmlNodePtr p = points->Write("Point", TVariant());
    p->Write("Name", Numbered("A", i));
    p->Write("Y", -745123.45 - i * 0.37);
    p->Write("X", -1043210.12 - (i % 997) * 1.13);
    p->Write("H", 912.5 + (i % 101) * 0.01);
    // Nine stations in ten get an empty Caption, and every tenth (i = 0, 10, 20, …) gets "vchod č.
    // " and its number.
    p->Write("Caption", i % 10 ? "" : Numbered("vchod č. ", i));
    p->Write("Style", Numbered("Styl ", i % 8));
    // Shots join consecutive stations, so station 0 has none and there is one Line fewer than
    // Points. Section moves on every 50 stations: i = 49 gives "S0" and i = 50 gives "S1".
    if (i > 0) {
      IXmlNodePtr l = lines->Write("Line", TVariant());
      l->Write("A", Numbered("A", i - 1));
      l->Write("B", Numbered("A", i));
      l->Write("Section", Numbered("S", i / 50));
    }
    // Every twentieth station adds a polyline of four coordinates, and these differ only by v.
    if (i % 20 == 0) {
      IXmlNodePtr pl = polylines->Write("Polyline", TVariant());
      for (int v = 0; v < 4; ++v) {
        IXmlNodePtr c = pl->Write("Coord", TVariant());
        c->Write("Y", -745100.5 - v);
        c->Write("X", -1043200.25 - v);
        c->Write("H", 900.125 + v);
      }
      pl->Write("Style", "Styl 1");
    }
    approx += 330;
  }
  return doc;
}

const std::string& Bytes() {
  // The bytes are made on the first call and shared by all three benchmarks, so both readers parse
  // the same document and every rate divides by the same size.
  static const std::string bytes = [] {
    TMemoryStream m;
    ModelDocument(20u << 20)->SaveToStream(m);
    return m.Bytes();
  }();
  return bytes;
}

void BM_XmlWrite(benchmark::State& state) {
  // The write benchmark builds its own document so that only SaveToStream is timed. Bytes().size()
  // stands for what each iteration writes because both come from ModelDocument with the same
  // target.
  const auto doc = ModelDocument(20u << 20);
  for (auto _ : state) {
    TMemoryStream m;
    doc->SaveToStream(m);
    // Using the written bytes keeps the optimiser from dropping the save.
    benchmark::DoNotOptimize(m.Bytes().data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Bytes().size()));
}

void BM_XmlReadOurs(benchmark::State& state) {
  for (auto _ : state) {
    TMemoryStream m(Bytes());
    TXmlDocument doc;
    // A failed load ends the program rather than reporting a rate for a parse that did not finish.
    if (!doc.LoadFromStream(m)) std::abort();
    benchmark::DoNotOptimize(doc.GetDocumentElement()->GetChildCount());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Bytes().size()));
}

void BM_XmlReadLibxml2(benchmark::State& state) {
  const std::string& b = Bytes();
  for (auto _ : state) {
    // XML_PARSE_NONET keeps libxml2 off the network and XML_PARSE_HUGE lifts its size limits for
    // large documents. The document is freed inside the loop, so freeing is timed, as the
    // destruction of ours is.
    xmlDocPtr d = xmlReadMemory(b.data(), static_cast<int>(b.size()), "model.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_HUGE);
    if (!d) std::abort();
    xmlFreeDoc(d);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(b.size()));
}

}  // namespace

// Each benchmark runs for at least two seconds, and its times are shown in milliseconds.
BENCHMARK(BM_XmlWrite)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_XmlReadOurs)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_XmlReadLibxml2)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Sizes are in decimal megabytes (10^6 bytes), although the target was given in binary units.
  const double mb = static_cast<double>(Bytes().size()) / 1e6;
  // Two summary lines are printed: processor time first, then wall time.
  for (bool cpu : {true, false}) {
    auto rate = [&](const char* name) {
      const double secs = cpu ? reporter.Seconds(name) : reporter.WallSeconds(name);
      // A run that was filtered out has 0 seconds and shows as 0 MB/s instead of dividing by zero;
      // the ratio falls back to 0 the same way.
      return secs > 0 ? mb / secs : 0.0;
    };
    const double ours = rate("BM_XmlReadOurs"), libxml2 = rate("BM_XmlReadLibxml2");
    std::printf(
        "document %.1f MB, %s time: write %.0f MB/s; read ours %.0f MB/s, "
        "libxml2 xmlReadMemory %.0f MB/s, ours/libxml2 = %.2f\n",
        mb, cpu ? "processor" : "wall", rate("BM_XmlWrite"), ours, libxml2,
        libxml2 > 0 ? ours / libxml2 : 0.0);
  }
  benchmark::Shutdown();
  return 0;
}
