#!/usr/bin/perl
# Deliverables meet only through COM: a source file may include another deliverable's interface
# headers (its type-library stand-ins: *Interfaces.h, *Interface.h, *Results.h, and everything in
# platform/components/interfaces/: the components' interfaces, ids, master query numbers and
# partner masters, which are constants callers pass over the boundary) and nothing else of it. Tests and benchmarks are exempt: they build a deliverable's code in.
#
# Reads the files named on the command line; prints each offending include as file:line: text and
# exits 1 when there is one.
use strict;
use warnings;

# The folders of each deliverable (a folder prefix; the longest that matches names the owner).
my %deliverable = (
  'server/sales/'        => 'NuvNDfRegist',
  'server/monthly/'      => 'NuvNMon',
  'server/order/'        => 'NuvNJucRegist',
  'server/shipment/'     => 'NuvNSykRegist',
  'server/statement/'    => 'NuvNSstMaking',
  'server/arrangement/'  => 'NuvHanTehai',
  'querygen/'            => 'NuvQGenHan',
  'platform/components/' => 'NuvoComponents',
  'client/sales/'        => 'J6360',
  'client/order/'        => 'J5240',
  'client/shipment/'     => 'J9460',
  'client/checklist/'    => 'J6361',
  'client/detaillist/'   => 'J6390',
  'client/transfer/'     => 'JX500',
  'tools/sysinfo/'       => 'SysdocV5',
  'tools/utilities/'     => 'NuvVer',
);

sub owner {
  my ($path) = @_;
  my $best = '';
  for my $prefix (keys %deliverable) {
    $best = $prefix if index($path, $prefix) == 0 && length($prefix) > length($best);
  }
  return $best eq '' ? undef : $deliverable{$best};
}

sub is_interface {
  my ($path) = @_;
  return $path =~ m{(?:Interfaces?|Results)\.h$}
    || $path =~ m{^platform/components/interfaces/};
}

my $bad = 0;
for my $file (@ARGV) {
  next if $file =~ m{^(tests|bench)/};
  my $from = owner($file) // '';
  open(my $in, '<', $file) or die "$file: $!";
  my $line = 0;
  while (my $text = <$in>) {
    $line++;
    next unless $text =~ /^\s*#\s*include\s+"([^"]+)"/;
    my $included = $1;
    my $to = owner($included);
    next unless defined $to && $to ne $from;
    next if is_interface($included);
    print "$file:$line: $text";
    $bad = 1;
  }
  close $in;
}
exit $bad;
