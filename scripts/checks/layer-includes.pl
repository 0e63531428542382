#!/usr/bin/perl
# Layers go from the bottom up (docs/layout.md): a folder may include its own files and the
# folders of the layers below it, never a folder of a layer above. Folders of one layer are peers:
# they include each other only through their interface headers (*Interfaces.h, *Interface.h,
# *Results.h), as deliverables do; so the query classes of querygen/reports do not include each
# other, and what two of them share lives in querygen/reports/common/. Tests and benchmarks are
# exempt: they sit above everything.
#
# Reads the files named on the command line; prints each offending include as file:line: text and
# exits 1 when there is one. A folder the list below does not know is not checked.
use strict;
use warnings;

# The layers from the bottom up; the folders of one layer are separated by spaces. A name ending
# in "/*" stands for every folder directly under it (each a peer of the others); a file name
# places that file alone. The code the schema generator writes (schemagen/...) belongs to
# platform/database, but for the slip screens' records (slipforms/NS.h), which hold the kit's
# texts and belong to the screen of namespace NS (%slipforms below).
my @layers = (
  'platform/com',
  'platform/win',
  'platform/classes',
  'platform/ado',
  'platform/database',
  'platform/complus',
  'platform/tools platform/resource platform/rs',
  'platform/schema platform/sample platform/vexlink',
  'platform/components',
  'platform/ui',
  'platform/components/screens',
  'server/framework',
  'server/*',
  'querygen/builder',
  'querygen/reports/common querygen/reports/interfaces querygen/reports/NuvQGenHanInterfaces.h',
  'querygen/reports/*',
  'querygen/reports',
  'client/common',
  'client/slipkit',
  'client/* tools/*',
  'host client/host',
);

# The slip records the schema makes for a screen (slipforms/NS.h) belong to that screen's folder,
# so that a screen never includes another's.
my %slipforms = ('j6360' => 'client/sales', 'j5240' => 'client/order', 'j9460' => 'client/shipment');

# Folder prefix => [layer number, folder]; a "/*" layer is expanded per file (see place()).
my %fixed;
my @wild;  # [prefix, layer number]
for my $rank (0 .. $#layers) {
  for my $folder (split ' ', $layers[$rank]) {
    if ($folder =~ m{^(.*)/\*$}) {
      push @wild, [$1, $rank];
    } else {
      $fixed{$folder} = $rank;
    }
  }
}

# The layer and the folder of a path, or () when no layer holds it. A fixed folder wins over a
# wildcard of the same length; the longest match wins.
sub place {
  my ($path) = @_;
  $path =~ s{^schemagen/}{platform/database/schemagen/};
  $path =~ s{^slipforms/(\w+)\.h$}{($slipforms{$1} // 'client/slipkit') . "/slipforms/$1.h"}e;
  my ($best, $rank) = ('', undef);
  for my $folder (keys %fixed) {
    next unless $path eq $folder || index($path, "$folder/") == 0;
    ($best, $rank) = ($folder, $fixed{$folder}) if length($folder) > length($best);
  }
  for my $entry (@wild) {
    my ($parent, $wild_rank) = @$entry;
    next unless $path =~ m{^\Q$parent\E/([^/]+)/};
    my $folder = "$parent/$1";
    next if exists $fixed{$folder};
    ($best, $rank) = ($folder, $wild_rank) if length($folder) > length($best);
  }
  return defined $rank ? ($rank, $best) : ();
}

sub is_interface {
  my ($path) = @_;
  return $path =~ m{(?:Interfaces?|Results)\.h$} || $path =~ m{^platform/components/interfaces/};
}

my $bad = 0;
for my $file (@ARGV) {
  next if $file =~ m{^(tests|bench)/};
  my ($from_rank, $from) = place($file);
  next unless defined $from_rank;
  open(my $in, '<', $file) or die "$file: $!";
  my $line = 0;
  while (my $text = <$in>) {
    $line++;
    next unless $text =~ /^\s*#\s*include\s+"([^"]+)"/;
    my ($to_rank, $to) = place($1);
    next unless defined $to_rank;
    my $why;
    if ($to_rank > $from_rank) {
      $why = "up the layers ($from includes $to)";
    } elsif ($to_rank == $from_rank && $to ne $from && !is_interface($1)) {
      $why = "sideways ($from includes $to)";
    }
    next unless $why;
    chomp $text;
    print "$file:$line: $text: $why\n";
    $bad = 1;
  }
  close $in;
}
exit $bad;
